#pragma once

#include "controls.h"
#include "pagemodel.h"

#include <QFont>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class QWidget;

namespace db {
class DataSource;
}

namespace report {

// How a control is drawn: 宋体 at its size (0: the report's) and weight, its alignment and the
// display format of its value (see ui::Format). Written as font(12).centred(),
// font(10.5, true).withFormat("#,##0.00"), format("yyyy-MM-dd"), right().
struct Style {
    double size = 0;
    bool bold = false;
    Align align = Align::Left;
    QString format;

    Style centred() const { return aligned(Align::Center); }
    Style right() const { return aligned(Align::Right); }
    Style withFormat(const QString &displayFormat) const
    {
        Style s = *this;
        s.format = displayFormat;
        return s;
    }

private:
    Style aligned(Align a) const
    {
        Style s = *this;
        s.align = a;
        return s;
    }
};

inline Style font(double points, bool bold = false)
{
    Style s;
    s.size = points;
    s.bold = bold;
    return s;
}
inline Style format(const QString &displayFormat) { return Style().withFormat(displayFormat); }
inline Style centred() { return Style().centred(); }
inline Style right() { return Style().right(); }

// The font a control's text is drawn in: 宋体 (its stand-in) at the size, in twips for the painter.
QFont reportFont(double points, bool bold);

enum class ControlKind { Label, TextBox, Function, Line };
enum class FunctionType { Sum, Count };

// A control of a section, placed in twips from the section's top left corner. A label shows
// its caption, with %p (page), %P (pages) and %D (date of printing, long form) filled in; a
// text box the value of its field; a function the sum or count of its field over the group
// (in group sections) or the whole report (elsewhere); a line runs from (left, top) to
// (left + width, top + height).
struct Control {
    QString name;
    ControlKind kind = ControlKind::Label;
    ui::Place place;
    QString caption;
    QString field;
    FunctionType function = FunctionType::Sum;
    Style style;
};

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

class Section {
public:
    Section(SectionKind kind, QString name, int height);

    SectionKind kind() const { return m_kind; }
    const QString &name() const { return m_name; }
    int height() const { return m_height; }
    const QList<Control> &controls() const { return m_controls; }

    Section &label(const QString &name, const QString &caption, const ui::Place &place, const Style &style = {});
    Section &textBox(const QString &name, const QString &field, const ui::Place &place, const Style &style = {});
    Section &sum(const QString &name, const QString &field, const ui::Place &place, const Style &style = {});
    Section &count(const QString &name, const QString &field, const ui::Place &place, const Style &style = {});
    Section &line(const QString &name, const ui::Place &place);

    // The control of that name, to set a caption at run time; an unknown name raises 9.
    Control &Controls(const QString &name);
    const Control &Controls(const QString &name) const;

private:
    Section &add(Control control);

    SectionKind m_kind;
    QString m_name;
    int m_height;
    QList<Control> m_controls;
};

// A banded report, declared in code: its page, its sections and their controls, and the data
// member whose rows it prints. A report derives from it and declares itself in its constructor:
//
//   drOrdersBy() : Report("drOrdersBy") {
//       setCaption("销售单信息查询结果打印");
//       setReportWidth(9945);
//       setDataSource(&biz::deReport(), "OrdersBy");
//       reportHeader(1155).label("rptLblName", {}, {810, 255, 8250, 330}, font(12).centred());
//       detail("OrdersBy_Detail", 435)
//           .textBox("txt购货时间", "购货时间", {2895, 75, 1035, 240}, format("yyyy-MM-dd"))
//           .line("Line2", {0, 420, 9930, 0});
//       pageFooter(495).label("Label11", "%p", {8745, 285, 360, 180});
//       reportFooter(1941).sum("Function2", "实收款", {7370, 567, 2145, 240}, font(10.5, true).withFormat(...));
//   }
//
// and sets captions at run time: Sections("PageHeader").Controls("rptLblWhereDes").caption = ... A grouped data member (one its source names grouping fields
// for) gets one group per distinct set of those fields' values, in order of first appearance;
// the group header and footer print around each group's rows.
//
// Printing and preview lay the rows out afresh on A4 paper: the report header on page 1, the
// page header at the top and the page footer at the foot of every page, a band that does not
// fit opening the next page, the report footer after the last row.
class Report;
class Layout;

// A report's pages over the rows of its data member as they were when it was made. The page
// breaks are found then; each page's texts and rules are laid out when that page is asked
// for, so that printing, a PDF and the preview keep one page at a time, whatever the number
// of pages. Lives no longer than its report.
class ReportPages : public PageSource {
public:
    ~ReportPages() override;
    QString documentTitle() const override;
    QSize paperSize() const override;
    int pageCount() const override;
    Page pageAt(int index) const override;

private:
    friend class Report;
    explicit ReportPages(std::unique_ptr<Layout> layout, QString title);
    std::unique_ptr<Layout> m_layout;
    QString m_title;
};

class Report {
public:
    explicit Report(const QString &name);
    virtual ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    const QString &name() const { return m_name; }

    // Design.
    void setCaption(const QString &caption) { m_caption = caption; } // of the preview window
    const QString &caption() const { return m_caption; }
    // What names a printed copy in the printer's queue: the caption unless set.
    void setJobTitle(const QString &title) { m_jobTitle = title; }
    QString jobTitle() const { return m_jobTitle.isEmpty() ? m_caption : m_jobTitle; }
    void setReportWidth(int twips) { m_width = twips; }
    void setMargins(int twips) { setMargins(twips, twips, twips, twips); }
    void setMargins(int left, int top, int right, int bottom);
    void setFontSize(double points) { m_fontSize = points; }
    // Where the preview window opens, in twips on the screen; centred on its owner without one.
    void setPreviewPlace(const ui::Place &place) { m_previewPlace = place; }
    const ui::Place &previewPlace() const { return m_previewPlace; }
    void setDataSource(db::DataSource *source, const QString &dataMember);

    Section &reportHeader(int height) { return addSection(SectionKind::ReportHeader, QStringLiteral("ReportHeader"), height); }
    Section &pageHeader(int height) { return addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), height); }
    Section &groupHeader(const QString &name, int height) { return addSection(SectionKind::GroupHeader, name, height); }
    Section &detail(const QString &name, int height) { return addSection(SectionKind::Detail, name, height); }
    Section &groupFooter(const QString &name, int height) { return addSection(SectionKind::GroupFooter, name, height); }
    Section &pageFooter(int height) { return addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), height); }
    Section &reportFooter(int height) { return addSection(SectionKind::ReportFooter, QStringLiteral("ReportFooter"), height); }

    // Run time. The section of that name; an unknown name raises 9.
    Section &Sections(const QString &name);

    // The pages the rows of the data member make now, laid out as they are asked for.
    std::unique_ptr<ReportPages> pages() const;
    // The same pages, every one laid out and kept.
    PageModel layout() const;
    // Every page on the default printer, without a dialog. No printer, or a printer that
    // fails, raises 482; the caller reports it.
    void PrintReport() const;
    // The modal preview, owned by owner, with page turning and printing.
    void Show(QWidget *owner) const;
    void ExportPdf(const QString &path) const;

private:
    friend class Layout;
    Section &addSection(SectionKind kind, const QString &name, int height);
    const Section *section(SectionKind kind) const;

    QString m_name;
    QString m_caption;
    QString m_jobTitle;
    int m_width = 9000;
    int m_margins[4] = {720, 720, 720, 720};
    double m_fontSize = 9;
    ui::Place m_previewPlace;
    db::DataSource *m_source = nullptr;
    QString m_dataMember;
    std::vector<std::unique_ptr<Section>> m_sections;
};

} // namespace report
