#pragma once
// A playslip file that cannot be used, named in a box of the window that read it: held until the
// window is on the screen, and only once while the thing stays as it is.
#include "platform/form.h"
#include "playslips/logic/slipfile.h"

void noteUnusableSlipFile(platform::Form& window, const SlipFileKind& kind, const QString& path,
                          Unusable why);
