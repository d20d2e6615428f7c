// Every problem of the example teacher disk worked out again from its lines as the
// student reads them, with exact fractions, and compared with the answer the file
// expects; and every answer typed the one plain way the program accepts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "practice/answer_editor.h"
#include "practice/problem_screen.h"
#include "quad-disk/source.h"
#include "text/math_text.h"

namespace {

// ---- Exact arithmetic ----

// The numbers of the example disk are small; a product or sum that overflows
// means a line was misread, and says so rather than compare garbage.
long long mul(long long a, long long b) {
    long long r;
    if (__builtin_mul_overflow(a, b, &r))
        throw std::runtime_error("numbers too large");
    return r;
}
long long add(long long a, long long b) {
    long long r;
    if (__builtin_add_overflow(a, b, &r))
        throw std::runtime_error("numbers too large");
    return r;
}

struct Q {
    long long n = 0, d = 1;  // lowest terms, d > 0
};
Q q(long long n, long long d = 1) {
    if (d == 0)
        throw std::runtime_error("division by zero");
    const long long g = std::gcd(n, d) * (d < 0 ? -1 : 1);
    return {n / g, d / g};
}
Q operator+(Q a, Q b) {
    return q(add(mul(a.n, b.d), mul(b.n, a.d)), mul(a.d, b.d));
}
Q operator*(Q a, Q b) {
    return q(mul(a.n, b.n), mul(a.d, b.d));
}
Q operator/(Q a, Q b) {
    return q(mul(a.n, b.d), mul(a.d, b.n));
}
bool operator==(Q a, Q b) {
    return a.n == b.n && a.d == b.d;
}
std::string text(Q a) {
    return std::to_string(a.n) + (a.d == 1 ? "" : "/" + std::to_string(a.d));
}

// Polynomials in x and y: (power of x, power of y) to a coefficient, no zeros.
using Poly = std::map<std::pair<int, int>, Q>;

Poly constant(Q c) {
    return c.n == 0 ? Poly{} : Poly{{{0, 0}, c}};
}
Poly operator+(const Poly& a, const Poly& b) {
    Poly r = a;
    for (const auto& [e, c] : b) {
        const Q sum = r.count(e) ? r[e] + c : c;
        if (sum.n == 0)
            r.erase(e);
        else
            r[e] = sum;
    }
    return r;
}
Poly operator*(const Poly& a, const Poly& b) {
    Poly r;
    for (const auto& [ea, ca] : a)
        for (const auto& [eb, cb] : b)
            r = r + Poly{{{ea.first + eb.first, ea.second + eb.second}, ca * cb}};
    return r;
}
std::optional<Q> as_number(const Poly& p) {
    if (p.empty())
        return Q{};
    if (p.size() == 1 && p.count({0, 0}))
        return p.at({0, 0});
    return std::nullopt;
}

// ---- Reading a line as the student reads it ----

std::string plain(const std::string& bytes) {
    std::string s;
    for (char b : bytes)
        s += static_cast<char>(static_cast<unsigned char>(b) & 0x7F);
    return s;
}

// Sums, products (written out, by juxtaposition, or "of" a percent), powers,
// percents, brackets and fractions. A value for x may be given.
struct Reader {
    std::string s;
    std::optional<Q> x;
    std::size_t i = 0;

    char peek() {
        while (i < s.size() && s[i] == ' ')
            ++i;
        return i < s.size() ? s[i] : '\0';
    }
    void expect(char c, const char* what) {
        if (peek() != c)
            throw std::runtime_error(std::string(what) + " expected in " + s);
        ++i;
    }
    bool word(const char* w) {
        const std::string w_s = std::string(w) + " ";
        if (peek() != w[0] || s.compare(i, w_s.size(), w_s) != 0)
            return false;
        i += w_s.size();
        return true;
    }
    Poly number() {
        long long n = 0, d = 1;
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
            n = add(mul(n, 10), s[i] - '0');
        if (i < s.size() && s[i] == '.')
            for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
                n = add(mul(n, 10), s[i] - '0');
                d = mul(d, 10);
            }
        return constant(q(n, d));
    }
    Poly primary() {
        const char c = peek();
        if (std::isdigit(static_cast<unsigned char>(c)))
            return number();
        ++i;
        if (c == 'x')
            return x ? constant(*x) : Poly{{{1, 0}, q(1)}};
        if (c == 'y')
            return Poly{{{0, 1}, q(1)}};
        if (c == '(') {
            Poly p = sum();
            expect(')', "')'");
            return p;
        }
        if (c == static_cast<char>(FRAC_OPEN)) {
            const Poly top = sum();
            expect(static_cast<char>(FRAC_MID), "fraction bar");
            const std::optional<Q> bottom = as_number(sum());
            expect(static_cast<char>(FRAC_CLOSE), "end of fraction");
            if (!bottom)
                throw std::runtime_error("a letter below a fraction bar in " + s);
            return top * constant(q(1) / *bottom);
        }
        throw std::runtime_error("cannot read " + s.substr(i - 1) + " in " + s);
    }
    Poly factor() {
        Poly p = primary();
        if (i < s.size() && s[i] == static_cast<char>(EXP_OPEN)) {
            ++i;
            const std::optional<Q> n = as_number(number());
            expect(static_cast<char>(EXP_CLOSE), "end of exponent");
            const Poly base = p;
            p = constant(q(1));
            for (long long k = 0; k < n->n; ++k)
                p = p * base;
        }
        if (peek() == '%') {
            ++i;
            p = p * constant(q(1, 100));
        }
        return p;
    }
    Poly product() {
        Poly p = factor();
        for (;;) {
            const char c = peek();
            if (c == '*') {
                ++i;
                p = p * factor();
            } else if (word("of")) {
                p = p * factor();
            } else if (std::isdigit(static_cast<unsigned char>(c)) || c == 'x' || c == 'y' ||
                       c == '(' || c == static_cast<char>(FRAC_OPEN)) {
                p = p * factor();
            } else {
                return p;
            }
        }
    }
    Poly sum() {
        Poly p;
        bool first = true;
        for (;;) {
            const char c = peek();
            if (c != '+' && c != '-' && !first)
                return p;
            const bool minus = c == '-';
            if (c == '+' || c == '-')
                ++i;
            p = p + constant(q(minus ? -1 : 1)) * product();
            first = false;
        }
    }
};

Poly value(const std::string& s, std::optional<Q> x = std::nullopt) {
    Reader r{s, x};
    Poly p = r.sum();
    if (r.peek() != '\0')
        throw std::runtime_error("cannot read " + s.substr(r.i) + " in " + s);
    return p;
}

Q number_value(const std::string& s, std::optional<Q> x = std::nullopt) {
    const std::optional<Q> v = as_number(value(s, x));
    if (!v)
        throw std::runtime_error(s + " is not a number");
    return *v;
}

// "L REL R" split at its relation.
struct Relation {
    std::string left;
    char rel = 0;
    std::string right;
};
Relation split(const std::string& s) {
    const std::size_t at = s.find_first_of("=<>");
    if (at == std::string::npos || s.find_first_of("=<>", at + 1) != std::string::npos)
        throw std::runtime_error("not one relation: " + s);
    return {s.substr(0, at), s[at], s.substr(at + 1)};
}

// ---- How answers are written ----

// A whole number, a percent, or a fraction in lowest terms.
bool plain_number(const std::string& s) {
    static const std::regex whole("-?(0|[1-9][0-9]*)%?");
    static const std::regex fraction("\x03(-?[1-9][0-9]*)\x04([1-9][0-9]*)\x05");
    std::smatch m;
    if (std::regex_match(s, whole))
        return true;
    return std::regex_match(s, m, fraction) && std::gcd(std::stoll(m[1]), std::stoll(m[2])) == 1 &&
           m[2] != "1";
}

// Terms in descending powers of x, then of y, joined by " + " and " - "; a
// coefficient 1 and a power 1 left out; only the first term carries its own sign.
bool written_form(const std::string& s) {
    static const std::regex term(
        "-?([1-9][0-9]*)?(x(\x01([2-9]|[1-9][0-9]+)\x02)?)?"
        "(y(\x01([2-9]|[1-9][0-9]+)\x02)?)?");
    if (s.find("+ -") != std::string::npos || s.find("- -") != std::string::npos)
        return false;
    std::string terms = std::regex_replace(s, std::regex(" - "), " + -");
    std::optional<std::pair<int, int>> before;
    for (std::size_t from = 0; from <= terms.size();) {
        const std::size_t to = std::min(terms.find(" + ", from), terms.size());
        const std::string one = terms.substr(from, to - from);
        from = to + 3;
        std::smatch m;
        if (!std::regex_match(one, m, term) || one.empty() || one == "-")
            return false;
        if ((m[2].matched || m[5].matched) && m[1] == "1")
            return false;
        const std::pair<int, int> powers = {
            m[2].matched ? (m[4].matched ? std::stoi(m[4]) : 1) : 0,
            m[5].matched ? (m[7].matched ? std::stoi(m[7]) : 1) : 0};
        if (before && !(powers < *before))
            return false;
        before = powers;
    }
    return true;
}

// ---- Checks, chosen by the problem's instruction line ----

std::string check_value(const std::string& instruction, const std::string& problem,
                        const std::string& answer) {
    std::optional<Q> x;
    static const std::regex given("evaluate for x = (-?[0-9]+)\\.");
    std::smatch m;
    if (std::regex_match(instruction, m, given))
        x = q(std::stoll(m[1]));
    if (!plain_number(answer))
        return "the answer is not a plain number";
    const Q want = number_value(problem, x), got = number_value(answer);
    return want == got ? "" : "works out to " + text(want) + ", not " + text(got);
}

std::string check_same(const std::string& problem, const std::string& answer) {
    if (!written_form(answer))
        return "the answer is not written in descending powers, without 1s";
    return value(problem) == value(answer) ? "" : "the answer is not equal to the problem";
}

char flipped(char rel) {
    return rel == '<' ? '>' : '<';
}

std::string check_solution(const std::string& problem, const std::string& answer) {
    static const std::regex solution("x ([=<>]) (-?(0|[1-9][0-9]*))");
    std::smatch m;
    if (!std::regex_match(answer, m, solution))
        return "the answer is not x, a relation and a whole number";
    const Relation p = split(problem);
    const char rel = m[1].str()[0];
    const Q v = q(std::stoll(m[2]));
    if (p.rel == '=') {
        if (rel != '=')
            return "an equation answered with an inequality";
        if (!(number_value(p.left, v) == number_value(p.right, v)))
            return "x = " + text(v) + " does not solve it";
        // The equations are of the first degree once their denominators are
        // cleared, so a second point that fails shows the solution is the only
        // one. x = 0 is passed over: it can stand below a fraction bar.
        for (long long k : {-2, -1, 1, 2})
            if (v.n + k != 0 &&
                number_value(p.left, q(v.n + k)) == number_value(p.right, q(v.n + k)))
                return "x = " + std::to_string(v.n + k) + " solves it as well";
        return "";
    }
    // a x + b REL 0: x REL -b/a, the relation turned round when a is negative.
    const Poly f = value(p.left) + constant(q(-1)) * value(p.right);
    const Q a = f.count({1, 0}) ? f.at({1, 0}) : Q{};
    const Q b = f.count({0, 0}) ? f.at({0, 0}) : Q{};
    if (a.n == 0 || f.size() != (b.n == 0 ? 1u : 2u))
        return "not an inequality of the first degree in x";
    const Q bound = q(-1) * b / a;
    const char want = a.n > 0 ? p.rel : flipped(p.rel);
    if (!(bound == v) || rel != want)
        return std::string("the solution is x ") + want + " " + text(bound);
    return "";
}

std::string check_ratio(const std::string& problem, const std::string& answer) {
    static const std::regex ratio("([1-9][0-9]*) to ([1-9][0-9]*)");
    std::smatch p, a;
    if (!std::regex_match(problem, p, ratio) || !std::regex_match(answer, a, ratio))
        return "not two ratios of whole numbers";
    const long long p1 = std::stoll(p[1]), p2 = std::stoll(p[2]);
    const long long a1 = std::stoll(a[1]), a2 = std::stoll(a[2]);
    if (mul(p1, a2) != mul(p2, a1))
        return "not the same ratio";
    return std::gcd(a1, a2) == 1 ? "" : "not in lowest terms";
}

std::string check_problem(const std::string& instruction, const std::string& problem,
                          const std::string& answer) {
    if (instruction == "find the value." || instruction == "add." ||
        instruction == "write as a percent." || instruction.rfind("evaluate for x = ", 0) == 0)
        return check_value(instruction, problem, answer);
    if (instruction == "simplify." || instruction == "combine like terms." ||
        instruction == "multiply out." || instruction == "multiply and simplify.")
        return check_same(problem, answer);
    if (instruction == "solve for x.")
        return check_solution(problem, answer);
    if (instruction == "simplify the ratio.")
        return check_ratio(problem, answer);
    return "no check for the instruction \"" + instruction + "\"";
}

// What is wrong with the problem's answer, or nothing.
std::string fault_of(const std::string& instruction, const std::string& problem,
                     const std::string& answer) {
    try {
        return check_problem(instruction, problem, answer);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

// ---- The example disk ----

struct ExampleProblem {
    std::string file;          // the name on the disk
    std::string where;         // source file and line
    quad_disk::Strings lines;  // as they stand in the record
};

std::vector<ExampleProblem> example_problems() {
    std::vector<ExampleProblem> problems;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(QC_SOURCE_DIR) + "/examples")) {
        if (entry.path().extension() != ".qd")
            continue;
        std::ifstream in(entry.path());
        std::stringstream source;
        source << in.rdbuf();
        std::vector<quad_disk::SourceFile> files;
        std::vector<quad_disk::Message> messages;
        EXPECT_TRUE(quad_disk::parse_source(entry.path().filename().string(), source.str(), files,
                                            messages));
        for (const quad_disk::SourceFile& f : files) {
            if (f.kind != quad_disk::Kind::problems)
                continue;
            for (std::size_t r = 0; r < f.file.records.size(); ++r)
                problems.push_back(
                    {f.name, f.path + ":" + std::to_string(f.record_lines[r]), f.file.records[r]});
        }
    }
    return problems;
}

TEST(ExampleAnswers, EveryProblemWorksOutToItsAnswer) {
    std::set<std::string> seen;
    for (const ExampleProblem& p : example_problems()) {
        ASSERT_EQ(p.lines.size(), 4u) << p.where << ": two problem and two answer lines";
        EXPECT_EQ(p.lines[3], "") << p.where << ": the answers take one line";
        EXPECT_TRUE(seen.insert(p.file + "\n" + p.lines[0] + "\n" + p.lines[1]).second)
            << p.where << ": the same problem twice";
        EXPECT_EQ(fault_of(plain(p.lines[0]), plain(p.lines[1]), plain(p.lines[2])), "") << p.where;
    }
}

TEST(ExampleAnswers, EachAnswerIsTypedOnePlainWay) {
    for (const ExampleProblem& p : example_problems()) {
        ASSERT_EQ(p.lines.size(), 4u) << p.where;
        std::string lines[2] = {p.lines[2], p.lines[3]};
        char* list[] = {nullptr, nullptr, lines[0].data(), lines[1].data(), nullptr};
        ASSERT_LT(lines[0].size(), static_cast<std::size_t>(ANSWER_SIZE)) << p.where;
        prepare_answers(list);
        for (int e = 0; e < 2; ++e) {
            // The characters of the blanks, in the order the editor visits them,
            // fill the placeholders into exactly the expected line.
            char* typed = typed_answers[e];
            int slot = next_slot(typed, 0);
            for (unsigned char c : lines[e]) {
                if (!is_answer_blank(c))
                    continue;
                EXPECT_NE(c, ' ') << p.where << ": a blank is typed";
                ASSERT_TRUE(is_answer_blank(static_cast<unsigned char>(typed[slot]))) << p.where;
                typed[slot] = static_cast<char>(c);
                slot = next_slot(typed, slot + 1);
            }
            EXPECT_EQ(typed[slot], '\0') << p.where << ": blanks left over";
            EXPECT_EQ(std::string(typed), lines[e]) << p.where;
        }
    }
}

// The checks above catch a wrong answer and an answer written the wrong way.
TEST(ExampleAnswers, ChecksRefuseWrongAndMiswrittenAnswers) {
    const struct {
        const char *instruction, *problem, *answer;
    } wrong[] = {
        {"find the value.", "3 + 4 * 2", "14"},
        {"find the value.", "25% of 60", "25"},
        {"write as a percent.", "0.07", "70%"},
        {"add.",
         "\x03"
         "2\x04"
         "12\x05 + \x03"
         "4\x04"
         "12\x05",
         "\x03"
         "6\x04"
         "12\x05"},
        {"evaluate for x = -3.", "4x + 1", "13"},
        {"combine like terms.", "2x + 3 + x", "3 + 3x"},
        {"combine like terms.", "x + x", "1x"},
        {"multiply out.", "-2(x - 5)", "-2x - 10"},
        {"simplify.",
         "x\x01"
         "2\x02 * x\x01"
         "3\x02",
         "x\x01"
         "6\x02"},
        {"solve for x.", "2x + 3 = 11", "x = 3"},
        {"solve for x.", "-2x < 8", "x < -4"},
        {"solve for x.",
         "\x03x\x04"
         "2\x05 > 3",
         "x < 6"},
        {"simplify the ratio.", "6 to 9", "4 to 6"},
        {"simplify the ratio.", "6 to 9", "3 to 2"},
        {"divide.", "6", "6"},
    };
    for (const auto& w : wrong) {
        EXPECT_NE(fault_of(w.instruction, w.problem, w.answer), "")
            << w.problem << " took " << w.answer;
    }
}

}  // namespace
