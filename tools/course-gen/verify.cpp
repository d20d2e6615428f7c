#include "course-gen/verify.h"

#include <numeric>
#include <optional>
#include <stdexcept>

#include "course-gen/poly.h"
#include "text/math_text.h"

namespace course {

namespace {

// ---- Reading math text back ----

// The reader computes in one of two ways: with polynomials, or with plain whole
// numbers with the letters given values. The second shares no arithmetic with the
// generator at all.
struct PolyAlgebra {
    using Value = Poly;
    Poly number(long long n) const { return constant(n); }
    Poly letter(char c) const { return c == 'x' ? monomial(1, 1) : monomial(1, 0, 1); }
    // An exact quotient by a plain number, or nothing.
    std::optional<Poly> quotient(const Poly& num, const Poly& den) const {
        if (term_count(den) != 1 || !den.terms.count(Powers{0, 0}))
            return std::nullopt;
        const long long d = den.terms.at(Powers{0, 0});
        Poly q;
        for (const auto& [e, v] : num.terms) {
            if (v % d != 0)
                return std::nullopt;
            q = q + monomial(v / d, e[0], e[1]);
        }
        return q;
    }
};

struct PointAlgebra {
    using Value = long long;
    long long x, y;
    long long number(long long n) const { return n; }
    long long letter(char c) const { return c == 'x' ? x : y; }
    std::optional<long long> quotient(long long num, long long den) const {
        if (den == 0 || num % den != 0)
            return std::nullopt;
        return num / den;
    }
};

template <class A>
struct Reader {
    A algebra;
    std::string s;  // fixed marks removed, markup bytes kept
    std::size_t i = 0;

    Reader(const std::string& bytes, A a) : algebra(a) {
        for (char b : bytes)
            s += static_cast<char>(static_cast<unsigned char>(b) & 0x7F);
    }
    void blanks() {
        while (i < s.size() && s[i] == ' ')
            ++i;
    }
    char peek() {
        blanks();
        return i < s.size() ? s[i] : '\0';
    }
    [[noreturn]] void fail(const char* why) const {
        throw std::runtime_error(std::string(why) + " at " + std::to_string(i) + " in " +
                                 readable(s));
    }
};

template <class A>
typename A::Value read_sum(Reader<A>& r);

template <class A>
long long read_number(Reader<A>& r) {
    long long v = 0;
    if (!std::isdigit(static_cast<unsigned char>(r.peek())))
        r.fail("number expected");
    while (r.i < r.s.size() && std::isdigit(static_cast<unsigned char>(r.s[r.i]))) {
        v = v * 10 + (r.s[r.i++] - '0');
    }
    return v;
}

template <class A>
typename A::Value read_primary(Reader<A>& r) {
    const char c = r.peek();
    if (std::isdigit(static_cast<unsigned char>(c)))
        return r.algebra.number(read_number(r));
    if (c == 'x' || c == 'y') {
        ++r.i;
        return r.algebra.letter(c);
    }
    if (c == '(') {
        ++r.i;
        auto p = read_sum(r);
        if (r.peek() != ')')
            r.fail("')' expected");
        ++r.i;
        return p;
    }
    if (c == static_cast<char>(FRAC_OPEN)) {
        ++r.i;
        const auto num = read_sum(r);
        if (r.peek() != static_cast<char>(FRAC_MID))
            r.fail("fraction bar expected");
        ++r.i;
        const auto den = read_sum(r);
        if (r.peek() != static_cast<char>(FRAC_CLOSE))
            r.fail("end of fraction expected");
        ++r.i;
        const auto q = r.algebra.quotient(num, den);
        if (!q)
            r.fail("a quotient that is not whole");
        return *q;
    }
    r.fail("unexpected character");
}

template <class A>
typename A::Value read_factor(Reader<A>& r) {
    auto p = read_primary(r);
    if (r.i < r.s.size() && r.s[r.i] == static_cast<char>(EXP_OPEN)) {
        ++r.i;
        const long long n = read_number(r);
        if (r.i >= r.s.size() || r.s[r.i] != static_cast<char>(EXP_CLOSE))
            r.fail("bad power");
        ++r.i;
        auto base = p;
        p = r.algebra.number(1);
        for (long long k = 0; k < n; ++k)
            p = p * base;
    }
    return p;
}

bool starts_factor(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == 'x' || c == 'y' || c == '(' ||
           c == static_cast<char>(FRAC_OPEN);
}

template <class A>
typename A::Value read_product(Reader<A>& r) {
    auto p = read_factor(r);
    for (;;) {
        const char c = r.peek();
        if (c == '*') {
            ++r.i;
            p = p * read_factor(r);
        } else if (starts_factor(c)) {
            p = p * read_factor(r);
        } else {
            return p;
        }
    }
}

template <class A>
typename A::Value read_sum(Reader<A>& r) {
    auto p = r.algebra.number(0);
    bool first = true;
    for (;;) {
        const char c = r.peek();
        long long sign = 1;
        if (c == '-' || c == '+') {
            sign = c == '-' ? -1 : 1;
            ++r.i;
        } else if (!first) {
            return p;
        }
        p = p + r.algebra.number(sign) * read_product(r);
        first = false;
    }
}

template <class A>
typename A::Value read_all(const std::string& bytes, A algebra) {
    Reader<A> r(bytes, algebra);
    auto p = read_sum(r);
    if (r.peek() != '\0')
        r.fail("trailing characters");
    return p;
}

Poly value(const std::string& bytes) {
    return read_all(bytes, PolyAlgebra{});
}

// Points at which two texts are compared as numbers: enough that polynomials of
// the course's small degrees that agree at all of them are the same.
constexpr PointAlgebra POINTS[] = {{2, 3}, {-3, 5}, {7, -2}, {-5, -7}, {11, 13}, {0, 1}, {1, 0}};

bool agree_at_points(const std::string& a, const std::string& b) {
    for (const PointAlgebra& at : POINTS) {
        if (read_all(a, at) != read_all(b, at))
            return false;
    }
    return true;
}

// Both sides of an equation.
struct Equation {
    Poly left, right;
};

Equation equation(const std::string& bytes) {
    Reader<PolyAlgebra> r(bytes, PolyAlgebra{});
    Equation e{read_sum(r), {}};
    if (r.peek() != '=')
        r.fail("'=' expected");
    ++r.i;
    e.right = read_sum(r);
    if (r.peek() != '\0')
        r.fail("trailing characters");
    return e;
}

// Whether the equation holds with these values, worked out with plain numbers on
// the text itself.
bool holds(const std::string& bytes, long long x, long long y) {
    const std::size_t eq = bytes.find('=');
    if (eq == std::string::npos)
        return false;
    const PointAlgebra at{x, y};
    return read_all(bytes.substr(0, eq), at) == read_all(bytes.substr(eq + 1), at);
}

int degree_in(const Poly& p, int var) {
    int d = 0;
    for (const auto& [e, c] : p.terms)
        d = std::max(d, e[var]);
    return d;
}

// "x = 5": the letter and the number.
std::pair<char, long long> solution(const std::string& bytes) {
    const Equation e = equation(bytes);
    if (term_count(e.left) != 1 || lead(e.left) != 1 ||
        degree_in(e.right, 0) + degree_in(e.right, 1))
        throw std::runtime_error("not a solution: " + readable(bytes));
    const Powers pw = e.left.terms.begin()->first;
    if (pw[0] + pw[1] != 1)
        throw std::runtime_error("not a solution: " + readable(bytes));
    return {pw[0] == 1 ? 'x' : 'y', e.right.terms.empty() ? 0 : e.right.terms.begin()->second};
}

// ---- The written form of an answer ----

// A polynomial written as the course writes it: terms in descending order, no +
// in front, no coefficient 1 before letters, x before y, no power 1, no like terms
// written twice, nothing that could be written shorter.
std::string form_fault(const std::string& bytes) {
    Reader<PolyAlgebra> r(bytes, PolyAlgebra{});
    if (r.s == "0") {
        return "";  // nothing at all is written as 0
    }
    std::optional<Powers> previous;
    bool first = true;
    while (r.peek() != '\0') {
        char c = r.peek();
        if (c == '+' && first)
            return "a + in front";
        if (c == '+' || c == '-')
            ++r.i;
        else if (!first)
            return "terms without a sign between them";
        Powers e{0, 0};
        bool number = false;
        long long coefficient = 1;
        if (std::isdigit(static_cast<unsigned char>(r.peek()))) {
            coefficient = read_number(r);
            number = true;
            if (coefficient == 0)
                return "a zero term";
        }
        int last_letter = -1;
        while (r.peek() == 'x' || r.peek() == 'y') {
            const int v = r.s[r.i++] == 'x' ? 0 : 1;
            if (v <= last_letter)
                return "letters out of order";
            last_letter = v;
            e[v] = 1;
            if (r.i < r.s.size() && r.s[r.i] == static_cast<char>(EXP_OPEN)) {
                ++r.i;
                e[v] = static_cast<int>(read_number(r));
                if (e[v] < 2)
                    return "a power below 2 written";
                ++r.i;
            }
        }
        if (!number && last_letter < 0)
            return "an empty term";
        if (number && coefficient == 1 && last_letter >= 0)
            return "a coefficient 1 written";
        if (previous && !Descending{}(*previous, e))
            return "terms not in descending order";
        previous = e;
        first = false;
    }
    return first ? "no terms" : "";
}

// A factored answer: a monomial in front (perhaps none), then brackets.
struct Factored {
    Poly front = constant(1);
    std::vector<Poly> brackets;
    std::string fault;
};

Factored factored(const std::string& bytes) {
    Factored f;
    std::string stripped;
    for (char b : bytes)
        stripped += static_cast<char>(static_cast<unsigned char>(b) & 0x7F);
    const std::size_t open = stripped.find('(');
    const std::string front = stripped.substr(0, open);
    if (!front.empty()) {
        f.fault = form_fault(front);
        f.front = value(front);
        if (term_count(f.front) != 1 || lead(f.front) < 1)
            f.fault = "the front is not a monomial";
    }
    std::size_t at = open;
    while (at != std::string::npos && at < stripped.size()) {
        const std::size_t close = stripped.find(')', at);
        if (stripped[at] != '(' || close == std::string::npos) {
            f.fault = "not a product of brackets";
            return f;
        }
        const std::string inside = stripped.substr(at + 1, close - at - 1);
        if (f.fault.empty())
            f.fault = form_fault(inside);
        f.brackets.push_back(value(inside));
        at = close + 1;
    }
    return f;
}

long long content(const Poly& p) {
    long long g = 0;
    for (const auto& [e, c] : p.terms)
        g = std::gcd(g, c);
    return g;
}

// Nothing is left to take out: the coefficients share no factor and no letter is
// in every term.
bool primitive(const Poly& p) {
    if (content(p) != 1)
        return false;
    for (int v = 0; v < 2; ++v) {
        bool everywhere = true;
        for (const auto& [e, c] : p.terms)
            everywhere = everywhere && e[v] > 0;
        if (everywhere)
            return false;
    }
    return true;
}

long long last_coefficient(const Poly& p) {
    return p.terms.rbegin()->second;
}

std::string factoring_fault(const Factored& f, const Poly& problem, bool linear_only) {
    if (!f.fault.empty())
        return f.fault;
    Poly product = f.front;
    for (const Poly& b : f.brackets)
        product = product * b;
    if (!(product == problem))
        return "the factors do not multiply back to the problem";
    for (std::size_t k = 0; k < f.brackets.size(); ++k) {
        const Poly& b = f.brackets[k];
        if (!primitive(b) || lead(b) < 1)
            return "a bracket with a factor left to take out";
        if (linear_only && degree_in(b, 0) + degree_in(b, 1) > 1 && term_count(b) > 1) {
            for (const auto& [e, c] : b.terms)
                if (e[0] + e[1] > 1)
                    return "a bracket that factors further";
        }
        if (k > 0) {
            const Poly& a = f.brackets[k - 1];
            const long long la = last_coefficient(a), lb = last_coefficient(b);
            if (la < lb || (la == lb && lead(a) < lead(b)))
                return "brackets out of order";
        }
    }
    return "";
}

// ---- The checks of each topic ----

std::string text_of(const MathLine& l) {
    return readable(l.bytes);
}

std::string problem_fault(int topic, const Problem& p) {
    const std::string a0 = p.answers[0].bytes, a1 = p.answers[1].bytes;
    const std::string both = p.lines[0].bytes + " " + p.lines[1].bytes;
    if (topic <= 11) {
        if (!a1.empty())
            return "a second answer line";
        if (!(value(a0) == value(both)) || !agree_at_points(a0, both))
            return "wrong answer";
        return form_fault(a0);
    }
    if (topic == 12) {
        const Poly problem = value(both), g = value(a0);
        if (term_count(g) != 1 || lead(g) < 1)
            return "the gcf is not a positive monomial";
        Poly rest;
        const Powers ge = g.terms.begin()->first;
        for (const auto& [e, c] : problem.terms) {
            if (c % lead(g) != 0 || e[0] < ge[0] || e[1] < ge[1])
                return "the gcf does not divide";
            rest = rest + monomial(c / lead(g), e[0] - ge[0], e[1] - ge[1]);
        }
        if (!primitive(rest))
            return "a larger common factor exists";
        return form_fault(a0);
    }
    if (topic <= 16) {
        if (!a1.empty())
            return "a second answer line";
        const Factored f = factored(a0);
        if (topic == 13 && f.brackets.size() != 1)
            return "not a factor times one bracket";
        if (topic >= 14 && f.brackets.size() < 2)
            return "fewer than two brackets";
        if (!agree_at_points(a0, both))
            return "the factors do not multiply back to the problem";
        return factoring_fault(f, value(both), topic >= 14);
    }
    if (topic <= 19) {
        const Equation e = equation(p.lines[0].bytes);
        const Poly zero = e.left - e.right;
        if (degree_in(zero, 1) > 0)
            return "a second letter";
        const auto [n0, v0] = solution(a0);
        if (n0 != 'x' || !holds(p.lines[0].bytes, v0, 0))
            return "x does not solve the equation";
        if (topic < 19) {
            if (degree_in(zero, 0) != 1)
                return "not a first-degree equation";
            return a1.empty() ? "" : "a second answer line";
        }
        if (degree_in(zero, 0) != 2)
            return "not a quadratic equation";
        const auto [n1, v1] = solution(a1);
        if (n1 != 'x' || !holds(p.lines[0].bytes, v1, 0))
            return "the second x does not solve the equation";
        return v0 < v1 ? "" : "the solutions are not smaller first";
    }
    const Equation e1 = equation(p.lines[0].bytes), e2 = equation(p.lines[1].bytes);
    const auto [n0, x] = solution(a0);
    const auto [n1, y] = solution(a1);
    if (n0 != 'x' || n1 != 'y')
        return "not x then y";
    if (!holds(p.lines[0].bytes, x, y) || !holds(p.lines[1].bytes, x, y))
        return "the solution does not solve both";
    for (const Equation* e : {&e1, &e2}) {
        const Poly z = e->left - e->right;
        for (const auto& [pw, c] : z.terms)
            if (pw[0] + pw[1] > 1)
                return "an equation that is not linear";
    }
    const Poly z1 = e1.left - e1.right, z2 = e2.left - e2.right;
    auto coef = [](const Poly& z, Powers pw) { return z.terms.count(pw) ? z.terms.at(pw) : 0; };
    const long long det = coef(z1, {1, 0}) * coef(z2, {0, 1}) - coef(z1, {0, 1}) * coef(z2, {1, 0});
    return det != 0 ? "" : "the system has no single solution";
}

// The worked answer (the last hint pair) shows every answer line.
std::string worked_fault(const Problem& p) {
    const std::size_t n = p.hints.size();
    const std::string shown = text_of(p.hints[n - 2]) + "\n" + text_of(p.hints[n - 1]);
    for (const MathLine& a : p.answers) {
        if (!a.bytes.empty() && shown.find(text_of(a)) == std::string::npos) {
            return "the worked answer does not show " + text_of(a);
        }
    }
    return "";
}

// A worked example ends with the answer of its problem.
std::string example_fault(int topic, const std::vector<MathLine>& ex) {
    std::string last = ex[ex.size() - 2].bytes;
    // A closing check may begin with a word: "Check x^2 + 5x + 6".
    const std::size_t word = last.find(' ');
    if (word > 1 && word != std::string::npos &&
        std::isalpha(static_cast<unsigned char>(last[0])) &&
        std::isalpha(static_cast<unsigned char>(last[1]))) {
        last = last.substr(word + 1);
    }
    const std::string tail =
        last.substr(last.rfind('=') == std::string::npos ? 0 : last.rfind('=') + 1);
    if (topic <= 16 && topic != 12) {
        const std::string both = ex[0].bytes + " " + ex[1].bytes;
        const Poly problem = value(both);
        return value(tail) == problem ? "" : "the example does not come out right";
    }
    if (topic == 12) {
        Problem p;
        p.lines[0] = ex[0];
        p.answers[0].bytes = tail;
        return problem_fault(12, p);
    }
    // Equations: every line "x = ..." or "y = ..." of the steps gives a value, and
    // the last one of each letter must solve the problem.
    std::optional<long long> xs[2];
    std::vector<long long> roots;
    for (std::size_t i = 2; i < ex.size(); ++i) {
        std::string line;
        for (char b : ex[i].bytes)
            line += static_cast<char>(static_cast<unsigned char>(b) & 0x7F);
        for (std::size_t start = 0; start < line.size();) {
            std::size_t end = line.find(" or ", start);
            const std::string part =
                line.substr(start, end == std::string::npos ? end : end - start);
            if (part.size() > 4 && (part[0] == 'x' || part[0] == 'y') &&
                part.substr(1, 3) == " = ") {
                const std::string v = part.substr(part.rfind('=') + 1);
                xs[part[0] == 'y'] = lead(value(v));
                if (topic == 19)
                    roots.push_back(value(v).terms.empty() ? 0 : lead(value(v)));
            }
            start = end == std::string::npos ? line.size() : end + 4;
        }
    }
    if (topic == 19) {
        if (roots.size() != 2)
            return "the example does not give two solutions";
        for (long long r : roots)
            if (!holds(ex[0].bytes, r, 0))
                return "an example solution is wrong";
        return "";
    }
    if (!xs[0])
        return "the example gives no x";
    const long long x = *xs[0], y = xs[1].value_or(0);
    if (!holds(ex[0].bytes, x, y))
        return "the example's solution is wrong";
    if (topic >= 20 && !holds(ex[1].bytes, x, y))
        return "the example's solution is wrong";
    return "";
}

}  // namespace

std::vector<std::string> verify_topic(const TopicFiles& files) {
    std::vector<std::string> faults;
    auto note = [&](const std::string& where, const std::string& fault) {
        if (!fault.empty())
            faults.push_back(files.name + " " + where + ": " + fault);
    };
    for (int set = 0; set < 2; ++set) {
        const auto& problems = set == 0 ? files.solve : files.build;
        for (std::size_t n = 0; n < problems.size(); ++n) {
            const std::string where = (set == 0 ? "" : "L") + std::to_string(n + 1) + " (" +
                                      problem_key(problems[n]) + ")";
            try {
                note(where, problem_fault(files.number, problems[n]));
                note(where, layout_fault(problems[n]));
                if (set == 1)
                    note(where, worked_fault(problems[n]));
            } catch (const std::exception& e) {
                note(where, e.what());
            }
        }
    }
    for (int k = 0; k < 2; ++k) {
        try {
            note("example " + std::to_string(k + 1),
                 example_fault(files.number, files.examples[k]));
        } catch (const std::exception& e) {
            note("example " + std::to_string(k + 1), e.what());
        }
    }
    note("study files", study_fault(files));
    return faults;
}

}  // namespace course
