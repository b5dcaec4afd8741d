/*
 * Turns an unusable slip file into a notice on the given window, given once per state of the file
 * through the shared damagenamed memory.
 */
#include "playslips/slipnotice.h"

#include "shared/module1.h"

void noteUnusableSlipFile(platform::Form& window, const SlipFileKind& kind, const QString& path,
                          Unusable why) {
    const QString note = noteUnusableSlipFileOnce(m1().damagenamed, kind, path, why);
    if (!note.isEmpty()) {
        window.addNotice(note);
        window.tellNotices();
    }
}
