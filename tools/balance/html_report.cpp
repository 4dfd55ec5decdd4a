/*
 * Turns the rows of simulated campaigns into one HTML page, built by appending strings. HtmlReport
 * writes a Section for each run set; a Section reduces rows to per-level figures, picks the levels
 * to mark and passes series of points to Chart, which returns a finished SVG. With a second set,
 * Difference matches both by policy name and level. A NaN value is the agreed sign for "no data",
 * and Chart breaks its line there. The functions share no state, so the order of the appends is
 * the order on the page.
 */
#include "tools/balance/html_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace balance {

namespace {
struct Series {
  std::string name;
  std::string color;
  bool dashed = false;
  std::vector<std::pair<double, double>> points;  // level, value (NaN: a gap)
};

// A vertical band or marker over some levels of a chart.
struct Marks {
  std::set<int> walls;    // red bands
  std::set<int> hardest;  // orange triangles on the axis
};

// Fixed by name, so a policy keeps its colour across charts and across both run sets; an unknown
// name gets gray. The result goes into SVG attributes without escaping, so it must stay a plain
// literal.
const char* PolicyColor(const std::string& policy) {
  if (policy == "thrifty") return "#2a9d8f";
  if (policy == "greedy") return "#e76f51";
  if (policy == "random") return "#6a4c93";
  return "#444444";
}

// Results belong between tags only: the page quotes its SVG attributes with single quotes, and a
// single quote passes through here unchanged.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Num(double v, int decimals = 1) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "%.*f", decimals, v);
  return buf;
}

// A number that reads at a glance: 1.5K, 2.0M.
std::string Short(double v) {
  // The size without its sign picks the unit, so negative balances shorten the same way.
  double a = std::fabs(v);
  if (a >= 1e9) return Num(v / 1e9) + "B";
  if (a >= 1e6) return Num(v / 1e6) + "M";
  // Thousands are shortened only from 10,000 up: 9999 stays as it is, while 12500 becomes 12.5K.
  if (a >= 1e4) return Num(v / 1e3) + "K";
  // Whole values lose their decimals; a mean such as 12.333 shows as 12.33.
  if (a == std::floor(a)) return Num(v, 0);
  return Num(v, 2);
}

// Draws one line chart over levels `first` to `last`. `fixedUnit` says the values are fractions,
// labelled as percentages on an axis reaching at least 100%; `symmetric` puts zero in the middle,
// for differences. SVG paints in document order, so the appends below run from background to
// foreground: bands, grid, markers, lines, legend.
std::string Chart(const std::string& title, const std::string& yLabel, int first, int last, const std::vector<Series>& series,
                  const Marks& marks, bool fixedUnit = false, bool symmetric = false) {
  // Size of the viewBox and its left, right, top and bottom margins, which leave a plot area of
  // 810 by 230 units.
  constexpr double W = 900, H = 320, L = 70, R = 20, T = 50, B = 40;
  // Both limits start at zero, so the axis includes zero even when all values lie far above it.
  double ymin = 0, ymax = fixedUnit ? 1.0 : 0;
  for (auto& s : series)
    for (auto& [x, y] : s.points)
      if (!std::isnan(y)) {
        ymax = std::max(ymax, y);
        ymin = std::min(ymin, y);
      }
  // Uses the larger distance from zero on both sides. With `fixedUnit` also set, ymax already
  // starts at 1, so the axis runs at least from -100% to 100%; the 0.1 floor matters only without
  // it, when all values are zero.
  if (symmetric) {
    double m = std::max({std::fabs(ymin), std::fabs(ymax), 0.1});
    ymin = -m;
    ymax = m;
  }
  // With nothing but zeros or gaps the range would be empty, and both the logarithm and the
  // division in Y need a positive one.
  if (ymax <= ymin) ymax = ymin + 1;
  // Round steps (1, 2 or 5 times a power of ten) and limits on them.
  double raw = (ymax - ymin) / 4.0, magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  // For values from 0 to 870, raw is 217.5 and magnitude 100; 217.5 is above 200 but not above
  // 500, so the tick is 500 and the axis ends at 1000.
  double tick = magnitude * (raw <= magnitude ? 1 : raw <= 2 * magnitude ? 2 : raw <= 5 * magnitude ? 5 : 10);
  if (fixedUnit) tick = symmetric ? 0.5 : 0.25;
  ymin = std::floor(ymin / tick) * tick;
  ymax = std::ceil(ymax / tick) * tick;
  // At least 1, so that a run of a single level does not divide by zero in X; its point then sits
  // on the left edge.
  double span = std::max(1, last - first);
  // Levels 1 to 31 give 27 units a level, so level 11 lands at 70 + 270 = 340.
  auto X = [&](double level) { return L + (level - first) / span * (W - L - R); };
  // SVG's y grows downwards, hence the flip: ymax maps to 50 and ymin to 280.
  auto Y = [&](double v) { return T + (1 - (v - ymin) / (ymax - ymin)) * (H - T - B); };
  std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + Num(W, 0) + " " + Num(H, 0) +
                    "' class='chart'><text x='" + Num(L, 0) + "' y='18' class='title'>" + Escape(title) + "</text>";
  // The width of one level, so a band is centred on its level and touches that of the next one.
  // The minimum of 2 units keeps bands visible on very long runs.
  double band = (W - L - R) / span;
  for (int w : marks.walls)
    svg += "<rect x='" + Num(X(w) - band / 2) + "' y='" + Num(T, 0) + "' width='" + Num(std::max(band, 2.0)) +
           "' height='" + Num(H - T - B, 0) + "' fill='#e63946' opacity='0.18'><title>level " + std::to_string(w) +
           ": a wall</title></rect>";
  // Grid and axes.
  for (double v = ymin; v <= ymax + tick / 2; v += tick) {
    std::string label = fixedUnit ? Num(v * 100, 0) + "%" : Short(v);
    svg += "<line x1='" + Num(L, 0) + "' x2='" + Num(W - R, 0) + "' y1='" + Num(Y(v)) + "' y2='" + Num(Y(v)) +
           "' class='grid'/><text x='" + Num(L - 6, 0) + "' y='" + Num(Y(v) + 4) + "' class='ylab'>" + label + "</text>";
  }
  // Keeps the axis to about twenty labels: levels 1 to 100 have a span of 99, which gives a step
  // of 5 and labels 1, 6, 11 up to 96.
  int step = std::max(1, static_cast<int>(std::ceil(span / 20.0)));
  for (int lv = first; lv <= last; lv += step)
    svg += "<text x='" + Num(X(lv)) + "' y='" + Num(H - B + 16, 0) + "' class='xlab'>" + std::to_string(lv) + "</text>";
  svg += "<text x='" + Num((L + W - R) / 2) + "' y='" + Num(H - 6, 0) + "' class='xlab'>level</text>";
  svg += "<text x='14' y='" + Num((T + H - B) / 2) + "' class='ylab' transform='rotate(-90 14 " + Num((T + H - B) / 2) +
         ")' text-anchor='middle'>" + Escape(yLabel) + "</text>";
  if (symmetric)
    svg += "<line x1='" + Num(L, 0) + "' x2='" + Num(W - R, 0) + "' y1='" + Num(Y(0)) + "' y2='" + Num(Y(0)) +
           "' class='zero'/>";
  // A small triangle whose tip points down at the level's place on the axis.
  for (int h : marks.hardest)
    svg += "<path d='M" + Num(X(h)) + " " + Num(H - B - 1, 0) + " l-6 -10 h12 z' fill='#f4a261'><title>level " +
           std::to_string(h) + ": among the hardest</title></path>";
  // The lines, broken where a level has no value.
  // Earlier series are drawn wider, so a line lying on another still shows at its edges.
  for (size_t index = 0; index < series.size(); ++index) {
    const Series& s = series[index];
    // Three series get widths 5, 3.5 and 2. Larger sets, such as two price lines for each of three
    // policies, would turn into thick bands, so the next line makes them all 2.
    double width = std::max(2.0, 2.0 + 1.5 * static_cast<double>(series.size() - 1 - index));
    if (series.size() > 3) width = 2.0;
    std::string d;
    // True while the previous point had a value. The first point after a gap starts a new stretch
    // with M instead of joining it with L, so no line crosses levels without data.
    bool pen = false;
    for (auto& [x, y] : s.points) {
      if (std::isnan(y)) {
        pen = false;
        continue;
      }
      d += (pen ? "L" : "M") + Num(X(x)) + " " + Num(Y(y)) + " ";
      pen = true;
    }
    svg += "<path d='" + d + "' fill='none' stroke='" + s.color + "' stroke-width='" + Num(width) + "'" +
           (s.dashed ? " stroke-dasharray='6 4'" : "") + "><title>" + Escape(s.name) + "</title></path>";
    // Dots carry the hover text with the exact value, and they are all that shows of a value
    // between two gaps. Longer series go without them to stay readable; gaps count towards the 30.
    if (s.points.size() <= 30)
      for (auto& [x, y] : s.points)
        if (!std::isnan(y))
          svg += "<circle cx='" + Num(X(x)) + "' cy='" + Num(Y(y)) + "' r='3' fill='" + s.color + "'><title>" +
                 Escape(s.name) + ", level " + Num(x, 0) + ": " + (fixedUnit ? Num(y * 100, 0) + "%" : Short(y)) +
                 "</title></circle>";
  }
  // Legend.
  double lx = L;
  for (const Series& s : series) {
    svg += "<line x1='" + Num(lx) + "' x2='" + Num(lx + 20) + "' y1='32' y2='32' stroke='" + s.color +
           "' stroke-width='3'" + (s.dashed ? " stroke-dasharray='5 3'" : "") + "/><text x='" + Num(lx + 24) +
           "' y='36' class='legend'>" + Escape(s.name) + "</text>";
    // Text width is unknown here, so it is estimated at 7 units a byte: "greedy" moves the next
    // entry by 34 + 42 = 76 units.
    lx += 34 + 7.0 * static_cast<double>(s.name.size());
  }
  return svg + "</svg>\n";
}

double Nan() { return std::nan(""); }

// One policy's figures, with an entry for each level of the range in ascending order, reached or
// not. Difference relies on this to pair levels by index.
struct Figured {
  std::string policy;
  std::vector<LevelFigures> levels;
};

std::vector<Figured> FigureAll(const RunSet& run, int first, int last) {
  std::vector<Figured> out;
  for (auto& p : run.policies) out.push_back({p.policy, Figures(p, first, last)});
  return out;
}

// Builds the points of one series, with `value` choosing the figure to plot. A level no campaign
// reached has zeros in its figures, which would draw as real values, so it becomes a gap.
template <class F>
std::vector<std::pair<double, double>> Points(const std::vector<LevelFigures>& levels, F value) {
  std::vector<std::pair<double, double>> out;
  for (auto& l : levels) out.emplace_back(l.level, l.reached > 0 ? value(l) : Nan());
  return out;
}

// A level counts as a wall as soon as one policy reached it and none of that policy's campaigns
// won it, even if other policies did. The hardest levels are ranked by the lowest win rate among
// the policies.
Marks MarksOf(const std::vector<Figured>& all) {
  Marks m;
  std::vector<std::pair<double, int>> rates;  // the lowest win rate of any policy per level
  std::map<int, double> lowest;
  for (auto& f : all)
    for (auto& l : f.levels) {
      // The test for more than zero keeps out unreached levels, where both counts are 0 and
      // therefore equal.
      if (l.walls > 0 && l.walls == l.reached) m.walls.insert(l.level);
      // Without fights the win rate is 0 by default and would rank the level among the hardest.
      if (l.fights == 0) continue;
      auto it = lowest.find(l.level);
      if (it == lowest.end() || l.winRate < it->second) lowest[l.level] = l.winRate;
    }
  // Walls have their own mark, so they don't use up places among the five; levels won in every
  // fight are not hard.
  for (auto& [level, rate] : lowest)
    if (!m.walls.count(level) && rate < 1.0) rates.emplace_back(rate, level);
  // Pairs sort by rate, then by level, so equal rates favour the earlier level.
  std::sort(rates.begin(), rates.end());
  for (size_t i = 0; i < rates.size() && i < 5; ++i) m.hardest.insert(rates[i].second);
  return m;
}

// Lists walls and hardest levels together in level order, a column for each policy. `marks` must
// come from the same `all`.
std::string HardestTable(const std::vector<Figured>& all, const Marks& marks) {
  std::set<int> levels = marks.walls;
  levels.insert(marks.hardest.begin(), marks.hardest.end());
  if (levels.empty()) return "<p>Every policy won every level at the first try.</p>\n";
  std::string html = "<table><tr><th>level</th>";
  for (auto& f : all) html += "<th>" + Escape(f.policy) + ": win rate (fights)</th>";
  html += "<th></th></tr>\n";
  for (int level : levels) {
    html += "<tr><td>" + std::to_string(level) + "</td>";
    for (auto& f : all) {
      auto it = std::find_if(f.levels.begin(), f.levels.end(), [&](auto& l) { return l.level == level; });
      // A dash tells "never got there" apart from a real win rate of 0%.
      if (it == f.levels.end() || it->reached == 0) html += "<td>—</td>";
      else html += "<td>" + Num(it->winRate * 100, 0) + "% (" + std::to_string(it->fights) + ")</td>";
    }
    html += std::string("<td>") + (marks.walls.count(level) ? "<b class='wall'>wall</b>" : "hard") + "</td></tr>\n";
  }
  return html + "</table>\n";
}

// The charts and table of one run set. `suffix` is added to the chart titles to tell A from B when
// two sets share the page.
std::string Section(const std::string& heading, const RunSet& run, int first, int last, const std::string& suffix = "") {
  auto all = FigureAll(run, first, last);
  Marks marks = MarksOf(all);
  // `prices` gets two series per policy in one colour, told apart by the dashes, so three policies
  // give six lines.
  std::vector<Series> win, gems, prices;
  for (auto& f : all) {
    std::string c = PolicyColor(f.policy);
    win.push_back({f.policy, c, false, Points(f.levels, [](auto& l) { return l.winRate; })});
    gems.push_back({f.policy, c, false, Points(f.levels, [](auto& l) { return l.gemsAfter; })});
    prices.push_back({f.policy + " Melee", c, false, Points(f.levels, [](auto& l) { return l.meleePrice; })});
    prices.push_back({f.policy + " Ranger", c, true, Points(f.levels, [](auto& l) { return l.rangerPrice; })});
  }
  std::string html = "<h2>" + Escape(heading) + "</h2>\n<p class='src'>Tables: " + Escape(run.tables) + "</p>\n";
  html += Chart("Win rate per level (wins / fights)" + suffix, "win rate", first, last, win, marks, true);
  html += Chart("Gem balance after each level (mean)" + suffix, "gems", first, last, gems, marks);
  html += Chart("Price of the next unit at the level's start (solid Melee, dashed Ranger)" + suffix, "gems", first, last,
                prices, marks);
  html += "<h3>Hardest levels</h3>\n" + HardestTable(all, marks);
  return html;
}

// Compares the sets policy by policy, with values as B minus A. A policy found in only one of them
// is left out.
std::string Difference(const RunSet& a, const RunSet& b, int first, int last) {
  auto fa = FigureAll(a, first, last), fb = FigureAll(b, first, last);
  std::vector<Series> win, gems;
  std::string rows;
  for (auto& pa : fa) {
    auto pb = std::find_if(fb.begin(), fb.end(), [&](auto& f) { return f.policy == pa.policy; });
    if (pb == fb.end()) continue;
    Series dw{pa.policy, PolicyColor(pa.policy), false, {}};
    gems.push_back({pa.policy + " A", PolicyColor(pa.policy), false, Points(pa.levels, [](auto& l) { return l.gemsAfter; })});
    gems.push_back({pa.policy + " B", PolicyColor(pa.policy), true, Points(pb->levels, [](auto& l) { return l.gemsAfter; })});
    // Index i is the same level on both sides because Figures ran over the same range for both
    // sets.
    for (size_t i = 0; i < pa.levels.size() && i < pb->levels.size(); ++i) {
      const LevelFigures &x = pa.levels[i], &y = pb->levels[i];
      // A rate exists only where fights took place, so a level not fought in one of the sets is a
      // gap instead of a false drop to 0.
      bool both = x.fights > 0 && y.fights > 0;
      dw.points.emplace_back(x.level, both ? y.winRate - x.winRate : Nan());
      // Going from 50% to 75% makes a row with both rates and balances. Below the threshold, a
      // level still gets a row when the two sets reached it with different numbers of campaigns.
      if (both && std::fabs(y.winRate - x.winRate) >= 0.2)
        rows += "<tr><td>" + Escape(pa.policy) + "</td><td>" + std::to_string(x.level) + "</td><td>" +
                Num(x.winRate * 100, 0) + "%</td><td>" + Num(y.winRate * 100, 0) + "%</td><td>" + Short(x.gemsAfter) +
                "</td><td>" + Short(y.gemsAfter) + "</td></tr>\n";
      else if (x.reached != y.reached)
        rows += "<tr><td>" + Escape(pa.policy) + "</td><td>" + std::to_string(x.level) + "</td><td colspan='4'>reached by " +
                std::to_string(x.reached) + " campaigns with A, " + std::to_string(y.reached) + " with B</td></tr>\n";
    }
    win.push_back(dw);
  }
  std::string html = "<h2>Difference: B against A</h2>\n<p class='src'>A: " + Escape(a.tables) + "<br>B: " +
                     Escape(b.tables) + "</p>\n";
  html += Chart("Win rate, B minus A (above the line: B is easier)", "difference", first, last, win, Marks{}, true, true);
  html += Chart("Gem balance after each level: A solid, B dashed", "gems", first, last, gems, Marks{});
  html += rows.empty() ? "<p>No level's win rate moved by 20 points or more.</p>\n"
                       : "<h3>Levels that changed (win rate moved by 20 points or more)</h3>\n<table><tr><th>policy</th>"
                         "<th>level</th><th>win rate A</th><th>win rate B</th><th>gems A</th><th>gems B</th></tr>\n" +
                             rows + "</table>\n";
  return html;
}
}  // namespace

// Scans all rows once per level, so the order of the rows doesn't matter, and adds an entry even
// for levels nobody reached. Sums build up in the mean fields and are divided at the end.
std::vector<LevelFigures> Figures(const PolicyRuns& runs, int first, int last) {
  std::vector<LevelFigures> out;
  for (int level = first; level <= last; ++level) {
    LevelFigures f;
    f.level = level;
    for (auto& campaign : runs.campaigns)
      for (auto& row : campaign) {
        if (row.level != level) continue;
        ++f.reached;
        f.fights += row.tries;
        // Any result other than "win" counts as a wall, "stuck" included.
        if (row.result == "win") ++f.wins;
        else ++f.walls;
        f.gemsAfter += static_cast<double>(row.gemsAfter);
        f.meleePrice += static_cast<double>(row.meleePrice);
        f.rangerPrice += static_cast<double>(row.rangerPrice);
        f.fightSeconds += row.fightSeconds;
      }
    // Unreached levels keep their zeros and skip the division by zero.
    if (f.reached > 0) {
      f.gemsAfter /= f.reached;
      f.meleePrice /= f.reached;
      f.rangerPrice /= f.reached;
      f.fightSeconds /= f.reached;
    }
    // Weighted by fights, not by campaigns: wins after 1 and 3 tries plus a wall after 10 give 2 /
    // 14, about 14%.
    f.winRate = f.fights > 0 ? static_cast<double>(f.wins) / f.fights : 0.0;
    out.push_back(f);
  }
  return out;
}

// Without `compare` the page has one section, "Campaigns"; with it come section A, section B and
// then the difference. The style sheet is inlined, so the page needs no other file.
std::string HtmlReport(const std::string& title, const RunSet& run, const RunSet* compare, int first, int last) {
  std::string html =
      "<!DOCTYPE html>\n<html lang='en'><head><meta charset='utf-8'><title>" + Escape(title) +
      "</title>\n<style>body{font-family:sans-serif;margin:24px;color:#222;max-width:960px}"
      "svg.chart{width:100%;height:auto;background:#fafafa;border:1px solid #ddd;margin:8px 0}"
      ".title{font-size:14px;font-weight:bold}.legend{font-size:12px}.xlab{font-size:11px;text-anchor:middle;fill:#555}"
      ".ylab{font-size:11px;text-anchor:end;fill:#555}.grid{stroke:#e4e4e4}.zero{stroke:#888;stroke-width:1.5}"
      "table{border-collapse:collapse;font-size:13px}td,th{border:1px solid #ccc;padding:3px 8px;text-align:right}"
      ".wall{color:#c1121f}.src{color:#666;font-size:13px}</style></head><body>\n<h1>" +
      Escape(title) + "</h1>\n";
  html += "<p>Levels " + std::to_string(first) + "–" + std::to_string(last) + "; ";
  for (size_t i = 0; i < run.policies.size(); ++i)
    html += (i ? ", " : "") + Escape(run.policies[i].policy) + " × " + std::to_string(run.policies[i].campaigns.size());
  html += " campaigns. Red bands: walls (no campaign won the level within its tries); orange marks: the five levels "
          "with the lowest win rate.</p>\n";
  html += Section(compare ? "A" : "Campaigns", run, first, last, compare ? " — A" : "");
  if (compare) {
    html += Section("B", *compare, first, last, " — B");
    html += Difference(run, *compare, first, last);
  }
  return html + "</body></html>\n";
}

}  // namespace balance
