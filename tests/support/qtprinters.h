#pragma once
// How a failed assertion prints Qt's strings: as their text, not as the bytes of the object.
// Every test file gets this header first (see tests/CMakeLists.txt), so that lists of strings
// print their lines too.
#include <ostream>

#include <QString>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toUtf8().constData() << '"';
}
