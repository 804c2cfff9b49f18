// How the headless frame grows with the scene: 200, 800 and 3,200 dynamic
// boxes (1 x 1, in stacks of 20 a unit and a half apart, kept awake so that
// every frame has the same work), each with a collider and two components of
// its own (one reads its object's position every frame, one counts its contact
// begins and stays), on one static floor. A frame is one 0.02 s physics step.
// per_box (time per box) staying flat from 200 to 3,200 boxes is a frame cost linear in
// bodies and components.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/core/Engine.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"

namespace {

double sink = 0;
std::uint64_t contacts = 0;

class PositionReader : public ef::Component {
 public:
  void update() override { sink += transform().position().y; }
};

class ContactCounter : public ef::Component {
 public:
  void onContactBegin(const ef::Collision&) override { ++contacts; }
  void onContactStay(const ef::Collision&) override { ++contacts; }
};

void HeadlessFrame(benchmark::State& state) {
  const int boxes = int(state.range(0));
  const int stacks = (boxes + 19) / 20;
  ef::Engine engine;
  ef::SceneObject& floor = engine.createObject("floor");
  floor.transform().setPosition({0.75f * float(stacks), -0.5f, 0});
  floor.addComponent<ef::Collider>().setBox({1.5f * float(stacks) + 2, 1});
  for (int i = 0; i < boxes; ++i) {
    ef::SceneObject& b = engine.createObject("box");
    b.transform().setPosition({1.5f * float(i / 20), 0.5f + 1.02f * float(i % 20), 0});
    b.addComponent<ef::Body>().setCanSleep(false);
    b.addComponent<ef::Collider>().setBox({1, 1});
    b.addComponent<PositionReader>();
    b.addComponent<ContactCounter>();
  }
  for (int f = 0; f < 100; ++f) engine.frame(0.02);  // the stacks settle
  contacts = 0;
  for (auto _ : state) engine.frame(0.02);
  benchmark::DoNotOptimize(sink);
  state.counters["contacts_per_frame"] = double(contacts) / double(state.iterations());
  state.counters["per_box"] = benchmark::Counter(double(boxes) * double(state.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(HeadlessFrame)->Arg(200)->Arg(800)->Arg(3200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
