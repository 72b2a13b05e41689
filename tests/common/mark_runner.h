#pragma once
// Runs a QtTest class once per decimal mark: the locale's mark decides how
// number texts are written and read, so every table runs under ".", "," and a
// third mark. Texts in the tables are written with "." and passed through
// Marked() to get the text a user of the current locale would type or see.

#include <QTest>

#include <string>

#include "ground/numbers.h"

namespace lnc::test {

inline std::string Marked(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '.')
            out += DecimalSeparator();
        else
            out += c;
    }
    return out;
}

inline QByteArray MarkedQ(std::string_view text) { return QByteArray::fromStdString(Marked(text)); }

template <typename TestClass>
int RunUnderMarks(int argc, char** argv, std::initializer_list<const char*> marks = {".", ",", "\xd9\xab"}) {
    int failures = 0;
    for (const char* mark : marks) {
        SetDecimalSeparator(mark);
        TestClass tc;
        failures += QTest::qExec(&tc, argc, argv);
    }
    SetDecimalSeparator(".");
    return failures;
}

}  // namespace lnc::test

#define LNC_TEST_UNDER_MARKS(TestClass)                                         \
    int main(int argc, char** argv) {                                           \
        return lnc::test::RunUnderMarks<TestClass>(argc, argv);                 \
    }
