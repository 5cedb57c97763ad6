#include "support/Recorder.h"

INK_REGISTER(testing_support::Recorder)

namespace testing_support {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace testing_support
