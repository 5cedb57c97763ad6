/*
 * Measures what Instantiate costs per component on a synthetic prefab. BuildTemplate makes a tree
 * of GameObjects whose BenchParts refer to one another, and the benchmark copies it repeatedly,
 * destroying the copies in batches outside the timing. INK_REGISTER and Reflect describe
 * BenchPart's fields to the engine.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/Cloner.h"

using namespace engine;

namespace {

/// A component shaped like the game's: a few numbers, a vector, a name and references inside its tree.
class BenchPart : public Component {
    INK_OBJECT(BenchPart, Component)

public:
    float speed = 1.0f;
    int count = 3;
    bool flag = true;
    glm::vec3 offset{1.0f, 2.0f, 3.0f};
    std::string label = "part";
    Ref<GameObject> target;
    Ref<BenchPart> peer;
    std::vector<Ref<Transform>> points;
    static void Reflect(FieldList<BenchPart>& f) {
        f.Add("speed", &BenchPart::speed)
            .Add("count", &BenchPart::count)
            .Add("flag", &BenchPart::flag)
            .Add("offset", &BenchPart::offset)
            .Add("label", &BenchPart::label)
            .Add("target", &BenchPart::target)
            .Add("peer", &BenchPart::peer)
            .Add("points", &BenchPart::points);
    }

protected:
    void OnActivated() override { ++activations; }

public:
    int activations = 0;
};

}  // namespace

INK_REGISTER(BenchPart)

namespace {

constexpr int kObjects = 20;
constexpr int kPartsPerObject = 2;  // plus the transform: 3 components per object, 60 in all

// A template tree the way a loaded prefab is one: never live, only copied.
GameObject* BuildTemplate() {
    auto* root = new GameObject();
    root->SetName("Enemy");
    std::vector<GameObject*> objects{root};
    for (int i = 1; i < kObjects; ++i) {
        auto* go = new GameObject();
        go->SetName("Bone" + std::to_string(i));
        // Parent (i - 1) / 2 lays the objects out as a binary tree: Bone1 and Bone2 hang under the
        // root, Bone3 and Bone4 under Bone1.
        go->GetTransform().SetParent(&objects[(i - 1) / 2]->GetTransform(), false);
        objects.push_back(go);
    }
    for (int i = 0; i < kObjects; ++i) {
        for (int k = 0; k < kPartsPerObject; ++k) {
            auto* p = objects[i]->AddComponent<BenchPart>();
            // The modulo wraps references round within the tree: the parts of object 19 target
            // object 0, and their first point is object 2.
            p->target = objects[(i + 1) % kObjects];
            p->points = {&objects[(i + 3) % kObjects]->GetTransform(), &objects[0]->GetTransform()};
        }
    }
    // A second pass, because a peer can only be looked up once its object has its parts. Only the
    // one part GetComponent returns gets a peer; the object's other part keeps its default.
    for (int i = 0; i < kObjects; ++i)
        objects[i]->GetComponent<BenchPart>()->peer = objects[(i + 5) % kObjects]->GetComponent<BenchPart>();
    return root;
}

void BM_InstantiatePrefab(benchmark::State& state) {
    World world;
    // Declared after the world, so the template is deleted before the world goes.
    std::unique_ptr<GameObject> prefab(BuildTemplate());
    std::vector<GameObject*> copies;
    // Matches the batch size below, so push_back inside the measured span never reallocates.
    copies.reserve(64);
    double copyNs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        copies.push_back(Instantiate(*prefab));
        copyNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        // Destroying every 64 copies with the timer paused bounds how many live in the world at
        // once.
        if (copies.size() == 64) {
            state.PauseTiming();
            for (GameObject* c : copies) world.DestroyImmediate(c);
            copies.clear();
            state.ResumeTiming();
        }
    }
    for (GameObject* c : copies) world.DestroyImmediate(c);
    // 20 objects times 3 components is 60, so a copy taking 6000 ns reports 100 ns per component.
    const double components = kObjects * (kPartsPerObject + 1);
    state.counters["ns_per_component"] = copyNs / (static_cast<double>(state.iterations()) * components);
}
BENCHMARK(BM_InstantiatePrefab);

}  // namespace
