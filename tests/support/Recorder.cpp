/*
 * Registers Recorder, lists its reflected fields and owns the call list that its hooks append to.
 */
#include "support/Recorder.h"

INK_REGISTER(testing_support::Recorder)

void testing_support::Recorder::Reflect(engine::FieldList<Recorder>& f) {
    f.Add("label", &Recorder::label)
        .Add("other", &Recorder::other)
        .Add("peer", &Recorder::peer)
        .Add("points", &Recorder::points)
        .Add("copiedCounter", &Recorder::copiedCounter, engine::CopiedOnly);
}

namespace testing_support {

// One list for the whole process: entries stay until a caller clears them.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace testing_support
