#pragma once
// Start at log-on and the junk and residue clean-ups of the settings window.
#include <QByteArray>
#include <QString>

namespace sys {

// The Windows paths of the clean-up batch and of the residue file.
QString batchPath();
QString residuePath();

// The clean-up batch exactly as it is written: 19 lines of GBK text, each ended by CR LF.
QByteArray cleanupBatch();

// The Run value's data: the program file in the program folder, quoted.
QString autostartData();

// The start-at-log-on box was clicked and is now `checked`. Gives the state the box must show:
// `checked` when the change took effect, else the state before the click.
bool switchAutostart(bool checked);

// 超级按钮2: the junk clean-up. Writes the batch and runs it without waiting.
void cleanJunk();

// 超级按钮1: the residue clean-up. Deletes the batch and the residue file.
void cleanResidue();

} // namespace sys
