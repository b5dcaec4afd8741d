#pragma once
// Ending a test process at once, from any thread, when a thread of it can never return (it waits
// on a pipe, or reads a device without end): the reason is printed as a failure, and the folders
// the process made for itself go first, since no destructor runs after such an end.
#include <string>

#include <QString>

void removeOnAbruptEnd(const QString& folder);
void forgetOnAbruptEnd(const QString& folder);
[[noreturn]] void endTestProcess(const std::string& why);
