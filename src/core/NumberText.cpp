// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/RuntimeError.h"

namespace quorvane {

namespace {

// The value's decimal form at 15 significant digits: digits (15 of them, no
// sign, no point) and the decimal exponent of the first digit.
struct Decimal15 {
    char digits[16];
    int exponent;
    bool negative;
};

Decimal15 ToDecimal15(double value) {
    Decimal15 d{};
    d.negative = std::signbit(value) && value != 0.0;
    char buf[40];
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    *res.ptr = '\0';
    // buf: "d.dddddddddddddde+XX"
    d.digits[0] = buf[0];
    std::memcpy(d.digits + 1, buf + 2, 14);
    d.digits[15] = '\0';
    const char* e = std::strchr(buf, 'e');
    d.exponent = std::atoi(e + 1);
    return d;
}

// Rounds the 15-digit decimal to `decimals` places, halves away from zero,
// and writes it with at least `minIntDigits` digits before the separator.
std::string FixedFromDecimal(const Decimal15& d, int decimals, int minIntDigits, char separator) {
    // Digits of the result, most significant first, for places from
    // 10^top down to 10^-decimals.
    int top = std::max(d.exponent, minIntDigits - 1);
    int count = top + decimals + 1;
    std::string digits(static_cast<size_t>(count), '0');
    for (int i = 0; i < 15; ++i) {
        int place = d.exponent - i; // power of ten of digit i
        int idx = top - place;
        if (idx >= 0 && idx < count)
            digits[static_cast<size_t>(idx)] = d.digits[i];
    }
    // The first dropped digit decides the rounding.
    int firstDropped = -decimals - 1;
    int droppedIndex = d.exponent - firstDropped; // index into d.digits
    bool roundUp = droppedIndex >= 0 && droppedIndex < 15 && d.digits[droppedIndex] >= '5';
    if (roundUp) {
        int i = count - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9')
            digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0)
            ++digits[static_cast<size_t>(i)];
        else {
            digits.insert(digits.begin(), '1');
            ++top;
            ++count;
        }
    }
    // Leading zeros beyond the minimum go.
    int intDigits = top + 1;
    size_t skip = 0;
    while (intDigits - static_cast<int>(skip) > minIntDigits && digits[skip] == '0')
        ++skip;
    std::string intPart = digits.substr(skip, static_cast<size_t>(intDigits) - skip);
    std::string fracPart = digits.substr(static_cast<size_t>(intDigits));
    bool allZero = digits.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (d.negative && !allZero)
        out += '-';
    out += intPart;
    if (decimals > 0) {
        out += separator;
        out += fracPart;
    }
    return out;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Fast path: far from a half, the binary value decides as the decimal one
// does. Writes the text so that it ends just before `end` (at most 24
// characters) and returns its length; returns -1 when the slow path must
// decide.
int FormatFixedFastBackward(double value, int decimals, int minIntDigits, char separator,
                            char* end) {
    double a = std::fabs(value);
    if (!(a < 1e9))
        return -1;
    double scaled = a * (decimals == 2 ? 100.0 : decimals == 1 ? 10.0 : 1.0);
    auto whole = static_cast<unsigned long long>(scaled); // below 1e11: truncation is floor
    double frac = scaled - static_cast<double>(whole);
    if (std::fabs(frac - 0.5) <= 1e-3)
        return -1;
    unsigned long long n = whole + (frac > 0.5 ? 1 : 0);
    // Written from the right: decimals, separator, whole digits, sign.
    char* p = end;
    const bool nonZero = n != 0;
    if (decimals == 2) {
        const unsigned r = static_cast<unsigned>(n % 100);
        n /= 100;
        *--p = kDigitPairs[2 * r + 1];
        *--p = kDigitPairs[size_t{2} * r];
    } else if (decimals == 1) {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimals > 0)
        *--p = separator;
    char* intEnd = p;
    while (n >= 100) {
        unsigned r = static_cast<unsigned>(n % 100);
        n /= 100;
        *--p = kDigitPairs[2 * size_t{r} + 1];
        *--p = kDigitPairs[2 * size_t{r}];
    }
    if (n >= 10) {
        *--p = kDigitPairs[2 * n + 1];
        *--p = kDigitPairs[2 * n];
    } else if (n > 0 || p == intEnd) {
        *--p = static_cast<char>('0' + n);
    }
    while (intEnd - p < minIntDigits)
        *--p = '0';
    if (value < 0 && nonZero)
        *--p = '-';
    return static_cast<int>(end - p);
}

// The same, written from `out` on.
int FormatFixedFast(double value, int decimals, int minIntDigits, char separator, char* out) {
    char buf[32];
    const int len =
        FormatFixedFastBackward(value, decimals, minIntDigits, separator, buf + sizeof buf);
    if (len > 0)
        std::memcpy(out, buf + sizeof buf - len, static_cast<size_t>(len));
    return len;
}

// Writes the fixed form into `out` (replacing its contents).
void FormatFixedInto(std::string& out, double value, int decimals, int minIntDigits,
                     char separator) {
    if (!std::isfinite(value))
        RaiseOverflow();
    char buf[32];
    int k = FormatFixedFast(value, decimals, minIntDigits, separator, buf);
    if (k >= 0) {
        out.assign(buf, static_cast<size_t>(k));
        return;
    }
    if (value == 0.0) {
        out = FixedFromDecimal(Decimal15{"000000000000000", 0, false}, decimals, minIntDigits,
                               separator);
        return;
    }
    out = FixedFromDecimal(ToDecimal15(value), decimals, minIntDigits, separator);
}

std::string FormatFixed(double value, int decimals, int minIntDigits, char separator) {
    std::string out;
    FormatFixedInto(out, value, decimals, minIntDigits, separator);
    return out;
}

} // namespace

namespace {

// The digits of 0 <= v < 10000, four of them with leading zeros.
void Write4Digits(unsigned v, char* out) {
    const unsigned a = v / 100, b = v % 100;
    out[0] = kDigitPairs[size_t{2} * a];
    out[1] = kDigitPairs[2 * a + 1];
    out[2] = kDigitPairs[size_t{2} * b];
    out[3] = kDigitPairs[2 * b + 1];
}

// The 15 digits of 1e14 <= n < 1e15, in halves that do not wait on each
// other, two digits a step.
void Write15Digits(unsigned long long n, char* out) {
    const auto high = static_cast<unsigned>(n / 100000000); // 7 digits
    const auto low = static_cast<unsigned>(n % 100000000);  // 8 digits
    out[0] = static_cast<char>('0' + high / 1000000);
    const unsigned rest = high % 1000000;
    const unsigned pair = rest / 10000;
    out[1] = kDigitPairs[size_t{2} * pair];
    out[2] = kDigitPairs[2 * pair + 1];
    Write4Digits(rest % 10000, out + 3);
    Write4Digits(low / 10000, out + 7);
    Write4Digits(low % 10000, out + 11);
}

// The 15-significant-digit decimal form, quickly, for the positional range
// (1e-4 up to 1e15): the scaled value's rounding is decided directly unless
// it lies too near a half to trust the binary product. Returns false when the
// slow path must decide.
bool FastDecimal15(double value, Decimal15& d) {
    constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double a = std::fabs(value);
    // Every power of ten used below is exact in a double.
    if (!(a >= 1e-8 && a < 1e15))
        return false;
    int e = 0; // decimal exponent of the first digit
    if (a >= 1.0) {
        while (e < 14 && a >= kPow10[e + 1])
            ++e;
    } else {
        e = -1;
        while (a * kPow10[-e] < 1.0)
            --e;
    }
    const double scale = kPow10[14 - e];
    double m = a * scale; // 1e14 <= m < 1e15 up to rounding
    double fl = std::floor(m);
    double frac = m - fl;
    bool up = frac > 0.5;
    if (std::fabs(frac - 0.5) < 0.1) {
        // Near a half the product's rounding error decides: a * scale is
        // exactly m + err, and the sign of the sum below is that of the exact
        // distance from the half. An exact half goes to the even digit, as
        // the exact decimal expansion is rounded elsewhere.
        double err = std::fma(a, scale, -m);
        double t = (frac - 0.5) + err;
        up = t > 0 || (t == 0 && (static_cast<unsigned long long>(fl) & 1) != 0);
    }
    auto n = static_cast<unsigned long long>(fl) + (up ? 1 : 0);
    if (n >= 1000000000000000ULL) {
        n /= 10; // 999...9.6 rounded up to the next power of ten
        ++e;
    }
    if (n < 100000000000000ULL)
        return false;
    Write15Digits(n, d.digits);
    d.digits[15] = '\0';
    d.exponent = e;
    d.negative = value < 0;
    return e >= -8 && e <= 14;
}

} // namespace

namespace {

// Writes the general form into `out` (at least 32 characters); returns its length.
int GeneralNumberChars(double value, char separator, char* out) {
    if (!std::isfinite(value))
        RaiseOverflow();
    if (value == 0.0) {
        out[0] = '0';
        return 1;
    }
    Decimal15 d;
    if (!FastDecimal15(value, d))
        d = ToDecimal15(value);
    int len = 15;
    while (len > 1 && d.digits[len - 1] == '0')
        --len;
    int k = 0;
    if (d.negative)
        out[k++] = '-';
    if (d.exponent < -4 || d.exponent > 14) {
        out[k++] = d.digits[0];
        if (len > 1) {
            out[k++] = separator;
            for (int i = 1; i < len; ++i)
                out[k++] = d.digits[i];
        }
        out[k++] = 'E';
        out[k++] = d.exponent < 0 ? '-' : '+';
        int e = std::abs(d.exponent);
        if (e >= 100)
            out[k++] = static_cast<char>('0' + e / 100);
        out[k++] = static_cast<char>('0' + (e / 10) % 10);
        out[k++] = static_cast<char>('0' + e % 10);
    } else if (d.exponent >= 0) {
        int intDigits = d.exponent + 1;
        for (int i = 0; i < intDigits; ++i)
            out[k++] = i < len ? d.digits[i] : '0';
        if (len > intDigits) {
            out[k++] = separator;
            for (int i = intDigits; i < len; ++i)
                out[k++] = d.digits[i];
        }
    } else {
        out[k++] = '0';
        out[k++] = separator;
        for (int i = 0; i < -d.exponent - 1; ++i)
            out[k++] = '0';
        for (int i = 0; i < len; ++i)
            out[k++] = d.digits[i];
    }
    return k;
}

} // namespace

std::string GeneralNumberText(double value, char separator) {
    char buf[48];
    return std::string(buf, static_cast<size_t>(GeneralNumberChars(value, separator, buf)));
}

void AppendGeneralNumberText(std::string& out, double value, char separator) {
    char buf[48];
    out.append(buf, static_cast<size_t>(GeneralNumberChars(value, separator, buf)));
}

int WriteGeneralNumberText(double value, char separator, char* out) {
    return GeneralNumberChars(value, separator, out);
}

int WritePrintNumberText(double value, char separator, char* out) {
    int n = 0;
    if (value < 0) { // the general form starts with its sign
        n = GeneralNumberChars(value, separator, out);
    } else {
        out[0] = ' ';
        n = 1 + GeneralNumberChars(value, separator, out + 1);
    }
    out[n++] = ' ';
    return n;
}

void AppendPrintNumberText(std::string& out, double value, char separator) {
    char buf[kNumberTextRoom];
    out.append(buf, static_cast<size_t>(WritePrintNumberText(value, separator, buf)));
}

std::string PrintNumberText(double value, char separator) {
    std::string out;
    AppendPrintNumberText(out, value, separator);
    return out;
}

std::string FormatFixed00(double value, char separator) {
    return FormatFixed(value, 2, 1, separator);
}
void FormatFixed00Into(std::string& out, double value, char separator) {
    FormatFixedInto(out, value, 2, 1, separator);
}
int FormatFixed00Chars(double value, char separator, char* out) {
    if (!std::isfinite(value))
        RaiseOverflow();
    return FormatFixedFast(value, 2, 1, separator, out);
}
int FormatFixed00Backward(double value, char separator, char* end) {
    if (!std::isfinite(value))
        RaiseOverflow();
    return FormatFixedFastBackward(value, 2, 1, separator, end);
}
std::string FormatFixed0000(double value, char separator) {
    return FormatFixed(value, 2, 2, separator);
}
std::string FormatFixed0(double value, char separator) {
    return FormatFixed(value, 1, 1, separator);
}
std::string FormatWhole(double value) {
    return FormatFixed(value, 0, 1, '.');
}
std::string FormatFixedDecimals(double value, int decimals, char separator) {
    decimals = decimals < 0 ? 0 : decimals > 15 ? 15 : decimals;
    if (decimals <= 2)
        return FormatFixed(value, decimals, 1, separator);
    // Past two decimals only the decimal form rounds.
    if (!std::isfinite(value))
        RaiseOverflow();
    return FixedFromDecimal(value == 0.0 ? Decimal15{"000000000000000", 0, false}
                                         : ToDecimal15(value),
                            decimals, 1, separator);
}

std::string FixedDecimalsText(double value, int decimals, char separator) {
    char buffer[400];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    // No "-0.00": a negative value that rounds to zero shows without a sign.
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

std::string WithoutTrailingZeros(std::string text, char separator) {
    if (text.find(separator) != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == separator)
            text.pop_back();
    }
    return text;
}

std::string ShortDecimalsText(double value, int decimals, char separator) {
    return WithoutTrailingZeros(FixedDecimalsText(value, decimals, separator), separator);
}

std::string SignificantDigitsText(double value, int digits, char separator) {
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

double RoundHalfEven(double value) {
    double r = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5)
        r = 2.0 * std::round(value / 2.0);
    return r == 0.0 ? 0.0 : r;
}

std::string_view TrimBlanks(std::string_view text) {
    size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return {};
    size_t e = text.find_last_not_of(' ');
    return text.substr(b, e - b + 1);
}

std::optional<double> ParseNumericText(std::string_view text, char separator) {
    std::string_view t = TrimBlanks(text);
    if (t.empty())
        return std::nullopt;
    std::string buf;
    buf.reserve(t.size());
    size_t i = 0;
    bool negative = false;
    if (t[i] == '+' || t[i] == '-') {
        negative = t[i] == '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool seenSeparator = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            buf += c;
            ++mantissaDigits;
        } else if (c == separator && !seenSeparator) {
            seenSeparator = true;
            buf += '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    bool negativeExponent = false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        buf += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            negativeExponent = t[i] == '-';
            buf += t[i++];
        }
        int expDigits = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++expDigits)
            buf += t[i];
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    double v = 0;
    auto res = std::from_chars(buf.data(), buf.data() + buf.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        if (!negativeExponent)
            return std::nullopt; // beyond the double range
        v = 0;                   // too small to hold: zero
    } else if (res.ec != std::errc() || res.ptr != buf.data() + buf.size()) {
        return std::nullopt;
    }
    if (!std::isfinite(v))
        return std::nullopt;
    return negative ? -v : v;
}

bool IsNumericText(std::string_view text, char separator) {
    return ParseNumericText(text, separator).has_value();
}

long ToWholeNumber(std::string_view text, char separator) {
    auto v = ParseNumericText(text, separator);
    if (!v)
        RaiseTypeMismatch();
    double r = RoundHalfEven(*v);
    if (r < -2147483648.0 || r > 2147483647.0)
        RaiseOverflow();
    return static_cast<long>(r);
}

double ToRealNumber(std::string_view text, char separator) {
    auto v = ParseNumericText(text, separator);
    if (!v)
        RaiseTypeMismatch();
    return *v;
}

} // namespace quorvane
