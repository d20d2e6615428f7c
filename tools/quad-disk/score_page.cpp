// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/score_page.h"

#include <cstdio>

namespace quad_disk {

namespace {

// The chart's drawing units: the page scales it to its width, so that a
// phone shows it about as large as its text, and A4 no larger than the table.
constexpr int CHART_WIDTH = 330;
constexpr int PLOT_LEFT = 92;  // names stand to the left of the plot
// The plot ends at 92 + 222 = 314 of the chart's 330 units. The 16 left over make room for the
// right half of the "100%" label, which is centred on that edge.
constexpr int PLOT_WIDTH = 222;
// A best bar is 12 units high, which leaves 4 between one student's bar and the next.
constexpr int ROW_HEIGHT = 16;
// The median lines start 4 units above the plot, at 2, so a smaller value could push them out of
// the drawing.
constexpr int TOP = 6;
// Holds the axis labels, whose baseline lies 17 units below the last row.
constexpr int AXIS_HEIGHT = 22;
// A name longer than the space before the plot is cut, and shown whole on hover.
constexpr std::size_t NAME_SHOWN = 10;
// Printed, each topic starts a page of A4; one of a class of this size or
// smaller is kept on it whole, a larger one's table may run on to the next.
constexpr std::size_t KEPT_ON_ONE_PAGE = 25;

// The class names here must match those the functions below write into the page. The rule for a
// section that follows another section starts a new printed page for each topic but the first, so
// no empty page comes before it.
const char STYLE[] =
    "body{font-family:sans-serif;line-height:1.35;color:#000;background:#fff;"
    "max-width:46em;margin:1em auto;padding:0 .75em}"
    "h1{font-size:1.4em}h2{font-size:1.15em;margin:1.6em 0 .2em}"
    ".whole,.chart,.legend,tr{break-inside:avoid;page-break-inside:avoid}"
    "h2,h2+p{break-after:avoid;page-break-after:avoid}"
    ".chart{display:block;width:100%;max-width:30em;height:auto}"
    ".legend{font-size:.85em;margin:.2em 0 .6em}.legend span{white-space:nowrap;margin-right:1em}"
    ".legend svg{vertical-align:-2px;margin-right:.3em}"
    ".wide{overflow-x:auto}"
    "table{border-collapse:collapse;font-size:.9em}"
    "th,td{padding:.2em .6em;border-bottom:1px solid #999;text-align:left;vertical-align:top}"
    ".n{text-align:right}.from{font-size:.85em;color:#333}"
    "svg,rect,line{-webkit-print-color-adjust:exact;print-color-adjust:exact}"
    "@page{size:A4;margin:15mm}"
    "@media (max-width:30em){table{font-size:.8em}th,td{padding:.2em .3em}}"
    "@media print{body{max-width:none;margin:0;font-size:10pt}h1{font-size:14pt;margin:0}"
    "h2{margin-top:.4em}section+section{break-before:page}"
    ".chart{max-width:7cm}.wide{overflow:visible}table{font-size:9pt}th,td{padding:.1em .4em}}";

// The colours print apart in grey as well: a pale bar for the best, a dark
// one inside it for the last; the medians are black lines, dashed for the best.
const char BEST_FILL[] = "#b9c6d8";
const char LAST_FILL[] = "#1d3557";
const char BEST_DASH[] = "5 3";

// Quotes are replaced too, because the result also goes into attributes such as aria-label. The
// text is read once and the output never read again, so the ampersand of a replacement is not
// itself replaced. Names, dates and paths come from files and must pass through here before they
// enter the page.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The length of a bar of this percentage, in the chart's units.
std::string length(double percentage) {
    char text[16];
    // 100 percent fills the 222 units of the plot, and 50 percent gives "111.0".
    std::snprintf(text, sizeof text, "%.1f", percentage * PLOT_WIDTH / 100);
    return text;
}

// Turns the left margin into a percentage of the plot and lets length() scale the sum, so
// positions are rounded just as bars are: 0 gives 92.0, 50 gives 203.0 and 100 gives 314.0.
std::string x_of(double percentage) {
    return length(percentage + PLOT_LEFT * 100.0 / PLOT_WIDTH);
}

// Lengths count bytes, not characters. Ten bytes are shown whole; a longer name keeps at most nine
// and gets an ellipsis, so "Christopher" becomes "Christoph" and the ellipsis.
std::string shown_name(const std::string& name) {
    if (name.empty()) {
        return "(no name)";
    }
    if (name.size() <= NAME_SHOWN) {
        return name;
    }
    std::size_t cut = NAME_SHOWN - 1;
    // A byte of the form 10xxxxxx continues a character. If a two-byte character lies at bytes 8
    // and 9, the cut moves from 9 to 8 and the whole character goes, where half of one would be
    // invalid text.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
        --cut;  // not inside a character of UTF-8
    }
    return name.substr(0, cut) + "\u2026";
}

// An empty dash leaves the attribute out and gives a solid line.
std::string median_line(double median, int bottom, const char* dash) {
    return "<line x1=\"" + x_of(median) + "\" x2=\"" + x_of(median) + "\" y1=\"" +
           std::to_string(TOP - 4) + "\" y2=\"" + std::to_string(bottom) +
           "\" stroke=\"#000\" stroke-width=\"1.5\"" +
           (dash[0] != '\0' ? " stroke-dasharray=\"" + std::string(dash) + "\"" : "") + "/>";
}

// The height grows with the class: 3 students put the bottom of the plot at 6 + 48 = 54 and make
// the drawing 76 units high. SVG paints in the order of its elements, so the order of the steps
// below decides what covers what.
std::string chart(const TopicResults& t) {
    const int bottom = TOP + ROW_HEIGHT * static_cast<int>(t.students.size());
    const int height = bottom + AXIS_HEIGHT;
    std::string svg = "<svg class=\"chart\" viewBox=\"0 0 " + std::to_string(CHART_WIDTH) + " " +
                      std::to_string(height) + "\" role=\"img\" aria-label=\"" +
                      escaped("Best and last results in " + t.file) +
                      "\" font-family=\"sans-serif\" font-size=\"12\">";
    // The grid goes in first so that the bars cover it.
    for (int p = 0; p <= 100; p += 25) {
        svg += "<line x1=\"" + x_of(p) + "\" x2=\"" + x_of(p) + "\" y1=\"" + std::to_string(TOP) +
               "\" y2=\"" + std::to_string(bottom + 4) + "\" stroke=\"#ccc\"/>";
        svg += "<text x=\"" + x_of(p) + "\" y=\"" + std::to_string(bottom + 17) +
               "\" text-anchor=\"middle\">" + std::to_string(p) + "%</text>";
    }
    int y = TOP;
    for (const StudentResult& s : t.students) {
        const std::string hover = escaped(s.name + ": best " + std::to_string(s.best) + "%, last " +
                                          std::to_string(s.last) + "%");
        // The title belongs to the group, so the hover text with the full name appears over the
        // name and over both bars.
        svg += "<g><title>" + hover + "</title>";
        svg += "<text x=\"" + std::to_string(PLOT_LEFT - 6) + "\" y=\"" + std::to_string(y + 12) +
               "\" text-anchor=\"end\">" + escaped(shown_name(s.name)) + "</text>";
        // The pale bar must come before the dark one. It spans y + 2 to y + 14 and the dark one y
        // + 5 to y + 11, so 3 units of pale show above and below even when best and last are
        // equal.
        svg += "<rect x=\"" + std::to_string(PLOT_LEFT) + "\" y=\"" + std::to_string(y + 2) +
               "\" width=\"" + length(s.best) + "\" height=\"12\" fill=\"" + BEST_FILL + "\"/>";
        svg += "<rect x=\"" + std::to_string(PLOT_LEFT) + "\" y=\"" + std::to_string(y + 5) +
               "\" width=\"" + length(s.last) + "\" height=\"6\" fill=\"" + LAST_FILL + "\"/></g>";
        y += ROW_HEIGHT;
    }
    // Drawn after the rows, or the bars would hide the medians.
    svg += median_line(t.median_best, bottom + 4, BEST_DASH);
    svg += median_line(t.median_last, bottom + 4, "");
    return svg + "</svg>";
}

// Uses the same fills and dash as the chart, so a change to those constants reaches both.
std::string legend(const TopicResults& t) {
    // The text is put in as it stands; whoever adds an item must pass text that needs no escaping.
    auto item = [](const std::string& shape, const std::string& text) {
        return "<span><svg width=\"22\" height=\"12\" viewBox=\"0 0 22 12\" aria-hidden=\"true\">" +
               shape + "</svg>" + text + "</span>";
    };
    // The element is left open so that one item can add the dash before closing it and the other
    // can close it as it is.
    const std::string median =
        "<line x1=\"11\" x2=\"11\" y1=\"0\" y2=\"12\" stroke=\"#000\" "
        "stroke-width=\"1.5\"";
    return "<p class=\"legend\">" +
           item("<rect width=\"22\" height=\"12\" fill=\"" + std::string(BEST_FILL) + "\"/>",
                "best") +
           item("<rect y=\"3\" width=\"22\" height=\"6\" fill=\"" + std::string(LAST_FILL) + "\"/>",
                "last") +
           item(median + " stroke-dasharray=\"" + BEST_DASH + "\"/>",
                "class median of the best: " + median_text(t.median_best) + "%") +
           item(median + "/>", "of the last: " + median_text(t.median_last) + "%") + "</p>";
}

// Names stand here at full length, which matters in print, where the chart's cut names have no
// hover text.
std::string table(const TopicResults& t) {
    std::string html =
        "<div class=\"wide\"><table><thead><tr><th>Student</th><th class=\"n\">Runs</th>"
        "<th class=\"n\">Best</th><th class=\"n\">Last</th><th>Last date</th>"
        "<th>Missed most often</th></tr></thead><tbody>";
    for (const StudentResult& s : t.students) {
        html += "<tr><td>" + escaped(s.name.empty() ? "(no name)" : s.name) +
                "</td><td class=\"n\">" + std::to_string(s.runs) + "</td><td class=\"n\">" +
                std::to_string(s.best) + "%</td><td class=\"n\">" + std::to_string(s.last) +
                "%</td><td>" + escaped(s.last_date) + "</td><td>" + escaped(missed_text(s)) +
                "</td></tr>";
    }
    return html + "</tbody></table></div>";
}

}  // namespace

// Topics keep the order they are given in, each with its chart, legend and table in a section of
// its own.
std::string score_page(const std::vector<TopicResults>& topics,
                       const std::vector<std::string>& files) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>QUAD-CRUSHER: the class's results</title>\n<style>" +
        std::string(STYLE) + "</style>\n</head>\n<body>\n<h1>The class's results</h1>\n";
    // Each path is escaped by itself before it is joined, since the list goes into the page
    // without another pass.
    std::string from;
    for (const std::string& file : files) {
        from += (from.empty() ? "" : ", ") + escaped(file);
    }
    for (const TopicResults& t : topics) {
        const std::size_t count = t.students.size();
        // A class of 25 still gets the style that keeps it on one printed page; with 26 the
        // section may break.
        html += std::string(count <= KEPT_ON_ONE_PAGE ? "<section class=\"whole\">" : "<section>") +
                "\n<h2>" + escaped(t.file) + "</h2>\n<p>" + std::to_string(count) +
                (count == 1 ? " student" : " students") + "</p>\n" + chart(t) + "\n" + legend(t) +
                "\n" + table(t) + "\n</section>\n";
    }
    return html + "<p class=\"from\">Read from " + from + ".</p>\n</body>\n</html>\n";
}

}  // namespace quad_disk
