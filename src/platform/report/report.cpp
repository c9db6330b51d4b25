/*
 * Declares banded reports in code and turns the rows of their data member into pages.
 * Report::pages() fetches the recordset and its grouping fields and builds a Layout, which binds
 * each control to its column and finds every page break once. ReportPages then asks the Layout for
 * one page at a time, and printing, PDF export, the preview and layout() all read pages through
 * it.
 */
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

// A4 in twips.
constexpr QSize kPaper(11906, 16838);

} // namespace

// ---- sections -------------------------------------------------------------------------

Section::Section(SectionKind kind, QString name, int height)
    : m_kind(kind), m_name(std::move(name)), m_height(height)
{
}

// Returns the section so that controls can be added in one chained expression.
Section &Section::add(Control control)
{
    m_controls.append(std::move(control));
    return *this;
}

Section &Section::label(const QString &name, const QString &caption, const ui::Place &place, const Style &style)
{
    // Only a Function control reads its function type; the other kinds carry Sum without using it.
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

// The first control whose name matches, ignoring case; with no match the lookup raises.
Control &Section::Controls(const QString &name)
{
    for (Control &c : m_controls)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    db::raiseSubscriptOutOfRange();
}

const Control &Section::Controls(const QString &name) const
{
    // The const form shares the non-const lookup, which changes nothing.
    return const_cast<Section *>(this)->Controls(name);
}

// ---- layout ---------------------------------------------------------------------------

// Lays the rows out band by band. Controls find their columns once, before the first row. The
// bands follow one another in a fixed sequence (each group's header, rows and footer, then the
// report footer); finding the page breaks needs only the bands' heights, so the breaks are
// found once and each page is laid out afresh, from its first step, when it is asked for.
class Layout {
public:
    // Margins are kept as left, top, right, bottom. m_bottom is where the page footer starts: with
    // 720 margins and a 495 footer, 16838 − 720 − 495 = 15623.
    Layout(const Report &report, db::RecordsetPtr rows, const QStringList &groupFields)
        : m_report(report), m_rows(std::move(rows))
    {
        m_left = report.m_margins[0];
        m_top = report.m_margins[1];
        m_bottom = kPaper.height() - report.m_margins[3] - height(SectionKind::PageFooter);
        m_date = ui::LongDate(db::today());
        // For example, a width of 9945 with 720 margins needs 11385 of the 11906 available, so it
        // passes.
        if (report.m_width + m_left + report.m_margins[2] > kPaper.width())
            throw db::AppError(db::RuntimeErr::InvalidProcedureCall, QStringLiteral("报表宽度大于纸张宽度"));
        for (const auto &s : report.m_sections)
            m_bands.append(bind(*s));
        // Without a data source, or with a closed recordset, the report has no rows; its headers
        // and footers still print.
        const int count = m_rows && m_rows->isOpen() ? m_rows->RecordCount() : 0;
        m_all.resize(count);
        for (int r = 0; r < count; ++r)
            m_all[r] = r;
        m_groupHeader = band(SectionKind::GroupHeader);
        m_groupFooter = band(SectionKind::GroupFooter);
        // Grouping is asked for only when a group band exists; without a recordset there are then
        // no groups, so only the report footer follows the headers.
        if (m_groupHeader || m_groupFooter)
            m_groups = m_rows ? groupRows(*m_rows, groupFields) : QVector<QVector<int>>{};
        else
            m_groups = {m_all};
        // Paginate last: it walks the groups and bands set above.
        paginate();
    }

    int pageCount() const { return int(m_pageStarts.size()); }

    // A page is rebuilt from scratch on each call. The report header goes on page 0 only, the page
    // header on every page, then this page's steps, then the page footer at m_bottom, wherever the
    // steps ended.
    Page page(int index) const
    {
        if (index < 0 || index >= pageCount())
            db::raiseSubscriptOutOfRange();
        Page page;
        int y = m_top;
        if (index == 0)
            draw(page, y, band(SectionKind::ReportHeader), m_all, -1, index);
        draw(page, y, band(SectionKind::PageHeader), m_all, -1, index);
        // The end of the last page is the step just past the report footer.
        const Step end = index + 1 < pageCount() ? m_pageStarts[index + 1] : Step{int(m_groups.size()), 1};
        for (Step s = m_pageStarts[index]; s != end; next(s)) {
            const Item it = item(s);
            draw(page, y, it.band, *it.scope, it.row, index);
        }
        y = m_bottom;
        draw(page, y, band(SectionKind::PageFooter), m_all, -1, index);
        return page;
    }

private:
    struct Band {
        const Section *section;
        QVector<int> columns; // per control; -1 where it reads no field
    };

    // A place in the sequence of bands: a group's header (at -1), one of its rows, its footer
    // (at the group's size); past the last group the report footer (at 0), then the end.
    struct Step {
        int group = 0;
        int at = 0;
        bool operator==(const Step &) const = default;
    };
    struct Item {
        const Band *band;
        const QVector<int> *scope;
        int row;
    };

    // With no groups the sequence begins at the report footer, whose step is {0, 0}.
    Step first() const { return m_groups.isEmpty() ? Step{0, 0} : Step{0, -1}; }

    // For a last group of two rows: (0,−1) header, (0,0) and (0,1) rows, (0,2) footer, then (1,0)
    // report footer and (1,1) the end. Between groups the next group's header follows at −1.
    void next(Step &s) const
    {
        if (s.group < m_groups.size() && ++s.at > m_groups[s.group].size()) {
            ++s.group;
            s.at = s.group < m_groups.size() ? -1 : 0;
        } else if (s.group >= m_groups.size()) {
            ++s.at;
        }
    }

    // A band is null where the report has no section of that kind. Group header and footer read
    // the group's first row, so their text boxes show that group's values; an empty group gives
    // row −1, which draws no text box.
    Item item(const Step &s) const
    {
        if (s.group >= m_groups.size())
            return {band(SectionKind::ReportFooter), &m_all, -1};
        const QVector<int> &g = m_groups[s.group];
        if (s.at < 0)
            return {m_groupHeader, &g, g.isEmpty() ? -1 : g.first()};
        if (s.at < g.size())
            return {band(SectionKind::Detail), &g, g[s.at]};
        return {m_groupFooter, &g, g.isEmpty() ? -1 : g.first()};
    }

    // A band goes on the current page when it fits, or when nothing else stands there yet.
    void paginate()
    {
        // The running y counts the report header only for the first page, as page() draws it. A
        // band is placed when it fits above m_bottom, or on a page still empty, so an overtall
        // band takes a page of its own instead of looping. Example: at y 15400 a 435 detail
        // reaches 15835 > 15623 and opens a new page at y = top + page header. m_pageStarts always
        // holds at least one step, so there is at least one page.
        const int pageHeader = height(SectionKind::PageHeader);
        int y = m_top + height(SectionKind::ReportHeader) + pageHeader;
        bool used = false;
        const Step end{int(m_groups.size()), 1};
        m_pageStarts = {first()};
        for (Step s = first(); s != end; next(s)) {
            const Band *b = item(s).band;
            // A missing section takes no room and opens no page.
            if (!b)
                continue;
            const int h = b->section->height();
            if (used && y + h > m_bottom) {
                m_pageStarts.append(s);
                y = m_top + pageHeader;
            }
            y += h;
            used = true;
        }
    }

    // Columns are resolved once. Without a recordset every column stays −1 and nothing raises;
    // with one, a field it lacks raises item not found.
    Band bind(const Section &s) const
    {
        Band b{&s, {}};
        for (const Control &c : s.controls()) {
            int column = -1;
            if (c.kind == ControlKind::TextBox || c.kind == ControlKind::Function) {
                column = m_rows ? m_rows->fieldIndex(c.field) : -1;
                if (m_rows && column < 0)
                    db::raiseItemNotFound(c.field);
            }
            b.columns.append(column);
        }
        return b;
    }

    // The first section of that kind; any later one of the same kind is never drawn.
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

    // Places each control at the left margin plus its offset and at the current y, then moves y
    // down by the section's height, even when nothing was drawn.
    void draw(Page &page, int &y, const Band *b, const QVector<int> &scope, int row, int pageIndex) const
    {
        if (!b)
            return;
        const QList<Control> &controls = b->section->controls();
        for (int i = 0; i < controls.size(); ++i) {
            const Control &c = controls[i];
            const QRect r(m_left + c.place.left, y + c.place.top, c.place.width, c.place.height);
            if (c.kind == ControlKind::Line) {
                page.lines.append(PageLine{b->section->name(), c.name,
                                           QLine(r.left(), r.top(), r.left() + c.place.width, r.top() + c.place.height)});
                continue;
            }
            QString text;
            switch (c.kind) {
            case ControlKind::Label:
                text = c.caption;
                // The tokens are replaced only in captions holding a percent sign; %P uses the
                // page count found by paginate.
                if (text.contains(QLatin1Char('%'))) {
                    text.replace(QLatin1String("%p"), QString::number(pageIndex + 1));
                    text.replace(QLatin1String("%D"), m_date);
                    text.replace(QLatin1String("%P"), QString::number(pageCount()));
                }
                break;
            case ControlKind::TextBox:
                // A text box needs a row and a bound column; in report or page bands (row −1) it
                // shows nothing.
                if (row >= 0 && b->columns[i] >= 0)
                    text = ui::Format(m_rows->displayValueAt(row, b->columns[i]), c.style.format);
                break;
            case ControlKind::Function:
                text = ui::Format(aggregate(c.function, b->columns[i], scope), c.style.format);
                break;
            case ControlKind::Line:
                break;
            }
            // Empty texts are not added, so textsOf() and find() do not see them.
            if (text.isEmpty())
                continue;
            // A style size of 0 takes the report's font size.
            page.texts.append(PageText{b->section->name(), c.name, r, text,
                                       c.style.size > 0 ? c.style.size : m_report.m_fontSize, c.style.bold, c.style.align});
        }
        y += b->section->height();
    }

    // Money sums exactly as money; whole numbers as whole numbers; Null is passed over.
    QVariant aggregate(FunctionType f, int column, const QVector<int> &rows) const
    {
        // Count is the number of rows in scope, Nulls included, whatever the column.
        if (f == FunctionType::Count)
            return qlonglong(rows.size());
        if (column < 0)
            return QVariant();
        // Whole numbers stay exact in whole; a Currency, a double or any other value moves the
        // total to money. Example: Int 3 and Double 2.5 give Currency 5.5; Ints alone give a
        // qlonglong; an empty scope gives 0.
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

    // A reference: the layout, and so its ReportPages, must not outlive the report.
    const Report &m_report;
    db::RecordsetPtr m_rows;
    QList<Band> m_bands;
    const Band *m_groupHeader = nullptr;
    const Band *m_groupFooter = nullptr;
    QVector<int> m_all;
    QVector<QVector<int>> m_groups; // without group bands, one group of every row
    QVector<Step> m_pageStarts;     // where each page's bands begin
    QString m_date;
    int m_left = 0;
    int m_top = 0;
    int m_bottom = 0;
};

ReportPages::ReportPages(std::unique_ptr<Layout> layout, QString title)
    : m_layout(std::move(layout)), m_title(std::move(title))
{
}

ReportPages::~ReportPages() = default;

QString ReportPages::documentTitle() const
{
    return m_title;
}

QSize ReportPages::paperSize() const
{
    // Every report prints on A4.
    return kPaper;
}

int ReportPages::pageCount() const
{
    return m_layout->pageCount();
}

Page ReportPages::pageAt(int index) const
{
    return m_layout->page(index);
}

// ---- report ---------------------------------------------------------------------------

Report::Report(const QString &name)
    : m_name(name)
{
}

Report::~Report() = default;

// Kept in the order the Layout reads: left, top, right, bottom.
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
    // Each section is held by unique_ptr, so the reference returned stays valid as the vector
    // grows.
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

// Matched by section name, ignoring case; the first match wins.
Section &Report::Sections(const QString &name)
{
    for (const auto &s : m_sections)
        if (s->name().compare(name, Qt::CaseInsensitive) == 0)
            return *s;
    db::raiseSubscriptOutOfRange();
}

std::unique_ptr<ReportPages> Report::pages() const
{
    db::RecordsetPtr rows;
    QStringList groupFields;
    if (m_source) {
        rows = m_source->GetDataMember(m_dataMember);
        // A data source that gives no recordset, or a closed one, raises object closed before any
        // layout.
        if (!rows || !rows->isOpen())
            db::raiseObjectClosed();
        groupFields = m_source->GroupingFields(m_dataMember);
    }
    // The ReportPages constructor is private to Report, hence new instead of make_unique.
    return std::unique_ptr<ReportPages>(new ReportPages(std::make_unique<Layout>(*this, std::move(rows), groupFields), jobTitle()));
}

PageModel Report::layout() const
{
    // Every page is laid out and copied into the model, unlike pages(), which lays each out when
    // asked.
    const std::unique_ptr<ReportPages> laidOut = pages();
    PageModel model;
    model.title = laidOut->documentTitle();
    model.paper = laidOut->paperSize();
    for (int i = 0; i < laidOut->pageCount(); ++i)
        model.pages.append(laidOut->pageAt(i));
    return model;
}

void Report::PrintReport() const
{
    // Printing, the preview and PDF export each call pages(), so each reads the rows as they are
    // at that moment.
    printOnDefaultPrinter(*pages());
}

void Report::Show(QWidget *owner) const
{
    ReportPreview preview(*this, pages());
    ui::showModal(preview, owner);
}

void Report::ExportPdf(const QString &path) const
{
    writePdf(*pages(), path);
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
