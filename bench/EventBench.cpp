/*
 * Measures one Event::Raise delivered to ten member-function subscribers, with items counted per
 * delivered call.
 */
#include "platform/core/Event.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

struct Accumulator {
    void Add(int value) { sum += value; }
    long sum = 0;
};

void BM_EventRaise(benchmark::State& state) {
    std::array<Accumulator, 10> subscribers{};
    engine::Event<void(int)> event;
    for (Accumulator& subscriber : subscribers) event.Subscribe(&subscriber, &Accumulator::Add);
    int value = 0;
    for (auto _ : state) {
        event.Raise(++value);
        // Makes the compiler treat the sums as observed after each raise, so the additions cannot
        // be merged across iterations.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(subscribers[0].sum);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(subscribers.size()));
}
BENCHMARK(BM_EventRaise);

}  // namespace
