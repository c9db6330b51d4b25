#include "report.h"

#include "apperror.h"
#include "clock.h"
#include "datasource.h"
#include "format.h"
#include "grouping.h"
#include "modal.h"
#include "printer.h"
#include "reportpreview.h"
#include "textvalues.h"

#include <QDate>

namespace report {

namespace {

[[noreturn]] void subscriptOutOfRange()
{
    throw db::AppError(db::RuntimeErr::SubscriptOutOfRange, QStringLiteral("下标越界"));
}

// A4 in twips.
constexpr QSize kPaper(11906, 16838);

} // namespace

// ---- sections -------------------------------------------------------------------------

Section::Section(SectionKind kind, QString name, int height)
    : m_kind(kind), m_name(std::move(name)), m_height(height)
{
}

Section &Section::add(Control control)
{
    m_controls.append(std::move(control));
    return *this;
}

Section &Section::label(const QString &name, const QString &caption, const ui::Place &place, const Style &style)
{
    return add(Control{name, ControlKind::Label, place, caption, {}, FunctionType::Sum, style});
}

Section &Section::textBox(const QString &name, const QString &field, const ui::Place &place, const Style &style)
{
    return add(Control{name, ControlKind::TextBox, place, {}, field, FunctionType::Sum, style});
}

Section &Section::sum(const QString &name, const QString &field, const ui::Place &place, const Style &style)
{
    return add(Control{name, ControlKind::Function, place, {}, field, FunctionType::Sum, style});
}

Section &Section::count(const QString &name, const QString &field, const ui::Place &place, const Style &style)
{
    return add(Control{name, ControlKind::Function, place, {}, field, FunctionType::Count, style});
}

Section &Section::line(const QString &name, const ui::Place &place)
{
    return add(Control{name, ControlKind::Line, place, {}, {}, FunctionType::Sum, {}});
}

Control &Section::Controls(const QString &name)
{
    for (Control &c : m_controls)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    subscriptOutOfRange();
}

const Control &Section::Controls(const QString &name) const
{
    return const_cast<Section *>(this)->Controls(name);
}

// ---- layout ---------------------------------------------------------------------------

// Lays the rows out band by band. Controls find their columns once, before the first row.
class Layout {
public:
    Layout(const Report &report, db::RecordsetPtr rows, QStringList groupFields)
        : m_report(report), m_rows(std::move(rows)), m_groupFields(std::move(groupFields))
    {
        m_model.paper = kPaper;
        m_left = report.m_margins[0];
        m_top = report.m_margins[1];
        const int pageFooter = height(SectionKind::PageFooter);
        m_bottom = kPaper.height() - report.m_margins[3] - pageFooter;
        m_date = ui::LongDate(db::today());
        if (report.m_width + m_left + report.m_margins[2] > kPaper.width())
            throw db::AppError(db::RuntimeErr::InvalidProcedureCall, QStringLiteral("报表宽度大于纸张宽度"));
        for (const auto &s : report.m_sections)
            m_bands.append(bind(*s));
    }

    PageModel run()
    {
        const int count = m_rows && m_rows->isOpen() ? m_rows->RecordCount() : 0;
        QVector<int> all(count);
        for (int r = 0; r < count; ++r)
            all[r] = r;
        m_all = &all;
        startPage(true);
        if (band(SectionKind::GroupHeader) || band(SectionKind::GroupFooter)) {
            const QVector<QVector<int>> groups = m_rows ? groupRows(*m_rows, m_groupFields) : QVector<QVector<int>>{};
            for (const QVector<int> &g : groups) {
                place(band(SectionKind::GroupHeader), &g, g.first());
                for (int r : g)
                    place(band(SectionKind::Detail), &g, r);
                place(band(SectionKind::GroupFooter), &g, g.first());
            }
        } else {
            for (int r : all)
                place(band(SectionKind::Detail), &all, r);
        }
        place(band(SectionKind::ReportFooter), &all, -1);
        endPage();
        const QString pages = QString::number(m_model.pageCount());
        for (auto [page, text] : m_pageCounts) {
            QString &t = m_model.pages[page].texts[text].text;
            t.replace(QLatin1String("%P"), pages);
        }
        return std::move(m_model);
    }

private:
    struct Band {
        const Section *section;
        QVector<int> columns; // per control; -1 where it reads no field
    };

    Band bind(const Section &s) const
    {
        Band b{&s, {}};
        for (const Control &c : s.controls()) {
            int column = -1;
            if (c.kind == ControlKind::TextBox || c.kind == ControlKind::Function) {
                column = m_rows ? m_rows->fieldIndex(c.field) : -1;
                if (m_rows && column < 0)
                    throw db::AppError(3265, QStringLiteral("在对应所需名称或序数的集合中，未找到项目。(%1)").arg(c.field));
            }
            b.columns.append(column);
        }
        return b;
    }

    const Band *band(SectionKind kind) const
    {
        for (const Band &b : m_bands)
            if (b.section->kind() == kind)
                return &b;
        return nullptr;
    }

    int height(SectionKind kind) const
    {
        const Section *s = m_report.section(kind);
        return s ? s->height() : 0;
    }

    void startPage(bool first)
    {
        m_model.pages.append(Page{});
        m_y = m_top;
        if (first)
            draw(band(SectionKind::ReportHeader), m_all, -1);
        draw(band(SectionKind::PageHeader), m_all, -1);
        m_used = false;
    }

    void endPage()
    {
        m_y = m_bottom;
        draw(band(SectionKind::PageFooter), m_all, -1);
    }

    // A band goes on the current page when it fits, or when nothing else stands there yet.
    void place(const Band *b, const QVector<int> *scope, int row)
    {
        if (!b)
            return;
        if (m_used && m_y + b->section->height() > m_bottom) {
            endPage();
            startPage(false);
        }
        draw(b, scope, row);
        m_used = true;
    }

    void draw(const Band *b, const QVector<int> *scope, int row)
    {
        if (!b)
            return;
        Page &page = m_model.pages.last();
        const QList<Control> &controls = b->section->controls();
        for (int i = 0; i < controls.size(); ++i) {
            const Control &c = controls[i];
            const QRect r(m_left + c.place.left, m_y + c.place.top, c.place.width, c.place.height);
            if (c.kind == ControlKind::Line) {
                page.lines.append(PageLine{b->section->name(), c.name,
                                           QLine(r.left(), r.top(), r.left() + c.place.width, r.top() + c.place.height)});
                continue;
            }
            QString text;
            switch (c.kind) {
            case ControlKind::Label:
                text = c.caption;
                if (text.contains(QLatin1Char('%'))) {
                    text.replace(QLatin1String("%p"), QString::number(m_model.pageCount()));
                    text.replace(QLatin1String("%D"), m_date);
                    if (text.contains(QLatin1String("%P")))
                        m_pageCounts.append({int(m_model.pages.size()) - 1, int(page.texts.size())});
                }
                break;
            case ControlKind::TextBox:
                if (row >= 0 && b->columns[i] >= 0)
                    text = ui::Format(m_rows->valueAt(row, b->columns[i]), c.style.format);
                break;
            case ControlKind::Function:
                text = ui::Format(aggregate(c.function, b->columns[i], *scope), c.style.format);
                break;
            case ControlKind::Line:
                break;
            }
            if (text.isEmpty())
                continue;
            page.texts.append(PageText{b->section->name(), c.name, r, text,
                                       c.style.size > 0 ? c.style.size : m_report.m_fontSize, c.style.bold, c.style.align});
        }
        m_y += b->section->height();
    }

    // Money sums exactly as money; whole numbers as whole numbers; Null is passed over.
    QVariant aggregate(FunctionType f, int column, const QVector<int> &rows) const
    {
        if (f == FunctionType::Count)
            return qlonglong(rows.size());
        if (column < 0)
            return QVariant();
        qlonglong whole = 0;
        db::Currency money;
        bool isMoney = false;
        for (int r : rows) {
            const QVariant v = m_rows->valueAt(r, column);
            if (db::Recordset::isNullValue(v))
                continue;
            if (v.metaType() == QMetaType::fromType<db::Currency>()) {
                money += v.value<db::Currency>();
                isMoney = true;
            } else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
                whole += v.toLongLong();
            } else if (v.typeId() == QMetaType::Double) {
                money += db::Currency::fromDouble(v.toDouble());
                isMoney = true;
            } else {
                money += db::Currency::fromString(v.toString());
                isMoney = true;
            }
        }
        if (isMoney)
            return QVariant::fromValue(money + db::Currency::fromInt(whole));
        return whole;
    }

    const Report &m_report;
    db::RecordsetPtr m_rows;
    QStringList m_groupFields;
    QList<Band> m_bands;
    const QVector<int> *m_all = nullptr;
    PageModel m_model;
    QList<std::pair<int, int>> m_pageCounts; // page and text holding %P
    QString m_date;
    int m_left = 0;
    int m_top = 0;
    int m_bottom = 0;
    int m_y = 0;
    bool m_used = false;
};

// ---- report ---------------------------------------------------------------------------

Report::Report(const QString &name)
    : m_name(name)
{
}

Report::~Report() = default;

void Report::setMargins(int left, int top, int right, int bottom)
{
    m_margins[0] = left;
    m_margins[1] = top;
    m_margins[2] = right;
    m_margins[3] = bottom;
}

void Report::setDataSource(db::DataSource *source, const QString &dataMember)
{
    m_source = source;
    m_dataMember = dataMember;
}

Section &Report::addSection(SectionKind kind, const QString &name, int height)
{
    m_sections.push_back(std::make_unique<Section>(kind, name, height));
    return *m_sections.back();
}

const Section *Report::section(SectionKind kind) const
{
    for (const auto &s : m_sections)
        if (s->kind() == kind)
            return s.get();
    return nullptr;
}

Section &Report::Sections(const QString &name)
{
    for (const auto &s : m_sections)
        if (s->name().compare(name, Qt::CaseInsensitive) == 0)
            return *s;
    subscriptOutOfRange();
}

PageModel Report::layout() const
{
    db::RecordsetPtr rows;
    QStringList groupFields;
    if (m_source) {
        rows = m_source->GetDataMember(m_dataMember);
        if (!rows || !rows->isOpen())
            throw db::AppError(3704, QStringLiteral("对象关闭时，不允许操作。"));
        groupFields = m_source->GroupingFields(m_dataMember);
    }
    PageModel model = Layout(*this, std::move(rows), std::move(groupFields)).run();
    model.title = jobTitle();
    return model;
}

void Report::PrintReport() const
{
    printOnDefaultPrinter(layout());
}

void Report::Show(QWidget *owner) const
{
    ReportPreview preview(*this, layout());
    ui::showModal(preview, owner);
}

void Report::ExportPdf(const QString &path) const
{
    writePdf(layout(), path);
}

QFont reportFont(double points, bool bold)
{
    QFont f = ui::songti(points, bold);
    // The painter draws in twips: 20 to a point.
    f.setPixelSize(qRound(points * 20));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace report
