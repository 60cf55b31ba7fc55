#ifndef FUZZQT_H
#define FUZZQT_H

// The Qt side of a fuzz target: one application object for the whole run,
// made on the first input, and a message handler that keeps the code's
// debug lines out of the fuzzer's output (thousands of runs a second).
// ZYVENT_FUZZ_VERBOSE=1 lets them through, for looking at one input.

namespace FuzzQt {

// QCoreApplication, unless an application object exists already.
void ensureCoreApplication();
// QApplication on the offscreen platform, for targets that touch widgets.
// Must come before any other application object.
void ensureGuiApplication();

} // namespace FuzzQt

#endif // FUZZQT_H
