// What the physics layer costs over plain Box2D. One world, built twice: once
// with scene objects and components on the engine (driven by engine.frame), once
// as a plain Box2D program stepped directly with its own contact listener.
//
// The world (world units, y up, gravity (0, -9.81)): a static floor 200 x 1
// centred at (100, 0); 10 static platforms 6 x 1 at y = 6, x = 0, 20, ..., 180;
// 20 static 2 x 2 triggers at y = 1, x = 0, 10, ..., 190; 200 dynamic 1 x 1
// boxes (density 1, friction 0.6 on every shape) in stacks at x = 10, 30, ...,
// 190 with centres at y = 1 + 1.05 k; 2 characters 0.8 x 1.8 (fixed rotation,
// never sleeping) from (5, 1.4) and (105, 1.4), each frame placed 0.05 further
// in x by writing their position, turning back every 200 frames. On the engine
// also 400 components (two per box) whose frame hook reads their object's
// position, and components counting contact begins and ends, trigger enters
// and exits, and the characters' touching contacts after each step (the plain
// program reads the same 400 positions and counts the same things).
// 3000 frames of one 0.02 s step, 8 velocity and 3 position iterations.
//
// Prints one line per run, for the fastest of 15 rounds of each (taking turns):
//   engine=NAME frames=3000 seconds=S fps=F begins=B ends=E stays=T triggers=R
// S times the 3000 frames only; triggers counts enters and exits together.
// NAME is emberfrost (the engine), box2d (the plain program, characters put in
// place with SetTransform) and box2d-sweep (the plain program moving the
// characters the way the engine moves a body whose position is written, on
// ground welded as the engine welds it, events counted per pair of bodies as
// the engine counts them per pair of objects; its world evolves like the
// engine's, its counts equal the engine's, and the difference in time is the
// engine's own cost).

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"

namespace {

constexpr int kFrames = 3000;
constexpr int kRounds = 15;
constexpr float kStep = 0.02f;
constexpr float kWalk = 0.05f;
constexpr int kTurn = 200;

struct Result {
  double seconds = 0;
  long begins = 0, ends = 0, stays = 0, triggers = 0;
  double sink = 0;  // the positions read, so that reading them is not optimised away
};

void print(const char* name, const Result& r) {
  std::printf("engine=%s frames=%d seconds=%.4f fps=%.1f begins=%ld ends=%ld stays=%ld triggers=%ld\n", name, kFrames,
              r.seconds, kFrames / r.seconds, r.begins, r.ends, r.stays, r.triggers);
}

using Clock = std::chrono::steady_clock;

// ---- on the engine -------------------------------------------------------

struct Counts {
  long begins = 0, ends = 0, stays = 0, triggers = 0;
};
Counts* counts = nullptr;

/// Counts the begins, ends, enters and exits its object hears.
class ContactCounter : public ef::Component {
 public:
  void onContactBegin(const ef::Collision&) override { ++counts->begins; }
  void onContactEnd(const ef::Collision&) override { ++counts->ends; }
  void onTriggerEnter(const ef::TriggerHit&) override { ++counts->triggers; }
  void onTriggerExit(const ef::TriggerHit&) override { ++counts->triggers; }
};

/// On a character: counts its touching contacts after each step (those begun in
/// the step are told as begins, the others as stays).
class TouchCounter : public ef::Component {
 public:
  void onContactBegin(const ef::Collision&) override { ++counts->stays; }
  void onContactStay(const ef::Collision&) override { ++counts->stays; }
};

/// Reads its object's position every frame, adding it up as the plain program does.
class PositionReader : public ef::Component {
 public:
  double sum = 0;
  void update() override { sum += transform().position().x; }
};

/// Walks its object by writing its position every step, turning back every kTurn frames.
class PositionWalker : public ef::Component {
 public:
  int frame = 0;
  float dir = kWalk;
  void fixedUpdate() override {
    if (frame > 0 && frame % kTurn == 0) dir = -dir;
    ++frame;
    transform().setPosition(transform().position() + ef::Vec3(dir, 0, 0));
  }
};

ef::SceneObject& box(ef::Engine& e, ef::Vec2 centre, ef::Vec2 size, bool dynamic, bool trigger = false) {
  ef::SceneObject& o = e.createObject("piece");
  o.transform().setPosition(ef::Vec3(centre));
  if (dynamic) o.addComponent<ef::Body>();
  auto& c = o.addComponent<ef::Collider>();
  c.setBox(size);
  c.trigger = trigger;
  c.friction = 0.6f;
  c.density = 1;
  o.addComponent<ContactCounter>();
  return o;
}

Result runEngine() {
  Counts c;
  counts = &c;
  std::vector<const PositionReader*> readers;
  ef::Engine engine;
  engine.scenes().addScene("bench", [&readers](ef::Engine& e) {
    box(e, {100, 0}, {200, 1}, false);
    for (int i = 0; i < 10; ++i) box(e, {20.0f * i, 6}, {6, 1}, false);
    for (int i = 0; i < 20; ++i) box(e, {10.0f * i, 1}, {2, 2}, false, true);
    for (int s = 0; s < 10; ++s)
      for (int k = 0; k < 20; ++k) {
        ef::SceneObject& b = box(e, {10.0f + 20.0f * s, 1 + 1.05f * k}, {1, 1}, true);
        readers.push_back(&b.addComponent<PositionReader>());
        readers.push_back(&b.addComponent<PositionReader>());
      }
    for (float x : {5.0f, 105.0f}) {
      ef::SceneObject& ch = box(e, {x, 1.4f}, {0.8f, 1.8f}, true);
      ef::Body& body = *ch.getComponent<ef::Body>();
      body.setFixedRotation(true);
      body.setCanSleep(false);
      ch.addComponent<TouchCounter>();
      ch.addComponent<PositionWalker>();
    }
    return true;
  });
  engine.start("bench");
  const auto t0 = Clock::now();
  for (int f = 0; f < kFrames; ++f) engine.frame(kStep);
  Result r;
  r.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  // Both sides of a pair hear its begin, end, enter and exit.
  r.begins = c.begins / 2;
  r.ends = c.ends / 2;
  r.triggers = c.triggers / 2;
  r.stays = c.stays;
  for (const PositionReader* reader : readers) r.sink += reader->sum;
  counts = nullptr;
  return r;
}

// ---- plain Box2D ---------------------------------------------------------

class Listener : public b2ContactListener {
 public:
  long begins = 0, ends = 0, triggers = 0;
  const b2Body* walking[2] = {nullptr, nullptr};
  void PreSolve(b2Contact* c, const b2Manifold*) override {
    for (const b2Body* w : walking)
      if (w && (c->GetFixtureA()->GetBody() == w || c->GetFixtureB()->GetBody() == w)) {
        c->SetFriction(0);
        c->SetRestitution(0);
      }
  }
  // Counted per pair of bodies, as the engine counts per pair of objects (each
  // piece here is a body of its own; welded ground has several edges per body).
  void BeginContact(b2Contact* c) override {
    if (++touching[keyOf(c)] > 1) return;
    if (sensor(c))
      ++triggers;
    else
      ++begins;
  }
  void EndContact(b2Contact* c) override {
    auto it = touching.find(keyOf(c));
    if (it == touching.end() || --it->second > 0) return;
    touching.erase(it);
    if (sensor(c))
      ++triggers;
    else
      ++ends;
  }

 private:
  using Key = std::pair<const b2Body*, const b2Body*>;
  static bool sensor(b2Contact* c) { return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor(); }
  static Key keyOf(b2Contact* c) {
    const b2Body* a = c->GetFixtureA()->GetBody();
    const b2Body* b = c->GetFixtureB()->GetBody();
    return std::less<const b2Body*>()(a, b) ? Key(a, b) : Key(b, a);
  }
  std::map<Key, int> touching;  // touching fixture contacts per pair of bodies
};

// After a step that carried `body` by the velocity `sweep`, the velocity it
// keeps (see settleSweep in PhysicsBodies.cpp): the sweep's velocity and the
// push-back it caused come off, and ground friction acts as it would have.
void settle(b2Body& body, b2Vec2 sweep, b2Vec2 before, b2Vec2 gravity) {
  b2Vec2 v = body.GetLinearVelocity() - sweep;
  const b2Vec2 own = before + kStep * gravity;
  struct Touch {
    b2Vec2 n;
    float most, least, given, taken, friction;
    bool ground;
  };
  Touch touches[8];
  int count = 0;
  for (b2ContactEdge* e = body.GetContactList(); e && count < 8; e = e->next) {
    b2Contact& c = *e->contact;
    if (!c.IsTouching() || !c.IsEnabled() || c.GetFixtureA()->IsSensor() || c.GetFixtureB()->IsSensor()) continue;
    b2WorldManifold wm;
    c.GetWorldManifold(&wm);
    const bool isA = c.GetFixtureA()->GetBody() == &body;
    Touch& t = touches[count++];
    t.n = isA ? -wm.normal : wm.normal;
    const b2Body& other = *(isA ? c.GetFixtureB() : c.GetFixtureA())->GetBody();
    t.least = b2Dot(other.GetLinearVelocityFromWorldPoint(wm.points[0]), t.n);
    t.most = std::max({b2Dot(own, t.n), t.least, 0.0f});
    t.given = 0;
    for (int k = 0; k < c.GetManifold()->pointCount; ++k) t.given += c.GetManifold()->points[k].normalImpulse;
    t.given /= body.GetMass();
    t.taken = 0;
    t.friction = b2MixFriction(c.GetFixtureA()->GetFriction(), c.GetFixtureB()->GetFriction());
    t.ground = -b2Dot(gravity, t.n) >= 0.5f * gravity.Length();
  }
  for (int round = 0; round < 8 && count > 0; ++round)
    for (int i = 0; i < count; ++i) {
      const float cut = std::max(b2Dot(v, touches[i].n) - touches[i].most, -touches[i].taken);
      v -= cut * touches[i].n;
      touches[i].taken += cut;
    }
  for (int i = 0; i < count; ++i) {
    const float into = b2Dot(v, touches[i].n) - touches[i].least;
    if (into < 0) v -= into * touches[i].n;
  }
  for (int i = 0; i < count; ++i) {
    if (!touches[i].ground) continue;
    const float grip = touches[i].friction * std::max(touches[i].given, touches[i].taken);
    const b2Vec2 along(touches[i].n.y, -touches[i].n.x);
    v -= std::clamp(b2Dot(v, along), -grip, grip) * along;
  }
  body.SetLinearVelocity(v);
}

// With `teleport` the characters are put in place by SetTransform. Otherwise
// they move the way the engine moves a body whose position is written (see
// Body.hpp): the solver carries them the distance in the step, with no
// friction or bounce on their contacts, and afterwards keep only the velocity
// physics gives them; the static ground is made of one-sided edges, as the
// engine welds it.
Result runPlain(bool teleport) {
  b2World world(b2Vec2(0, -9.81f));
  Listener listener;
  world.SetContactListener(&listener);
  // Made in the order the engine makes them: bodies when their component is
  // switched on, the shapes (and the static bodies of colliders without a Body)
  // at the first step.
  struct Piece {
    float x, y, hx, hy;
    bool dynamic, sensor;
    bool character = false;
    b2Body* body = nullptr;
  };
  std::vector<Piece> pieces;
  pieces.push_back({100, 0, 100, 0.5f, false, false});
  for (int i = 0; i < 10; ++i) pieces.push_back({20.0f * i, 6, 3, 0.5f, false, false});
  for (int i = 0; i < 20; ++i) pieces.push_back({10.0f * i, 1, 1, 1, false, true});
  for (int s = 0; s < 10; ++s)
    for (int k = 0; k < 20; ++k) pieces.push_back({10.0f + 20.0f * s, 1 + 1.05f * k, 0.5f, 0.5f, true, false});
  pieces.push_back({5, 1.4f, 0.4f, 0.9f, true, false, true});
  pieces.push_back({105, 1.4f, 0.4f, 0.9f, true, false, true});
  b2BodyDef fixedDef;
  world.CreateBody(&fixedDef);
  for (Piece& p : pieces)
    if (p.dynamic) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position.Set(p.x, p.y);
      bd.fixedRotation = p.character;
      bd.allowSleep = !p.character;
      p.body = world.CreateBody(&bd);
    }
  std::vector<b2Body*> boxes;
  b2Body* characters[2];
  int nc = 0;
  for (Piece& p : pieces) {
    if (!p.body) {
      b2BodyDef bd;
      bd.position.Set(p.x, p.y);
      p.body = world.CreateBody(&bd);
    }
    b2PolygonShape shape;
    shape.SetAsBox(p.hx, p.hy);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1;
    fd.friction = 0.6f;
    fd.isSensor = p.sensor;
    p.body->CreateFixture(&fd);
    if (p.character)
      characters[nc++] = p.body;
    else if (p.dynamic)
      boxes.push_back(p.body);
  }
  if (!teleport) {
    // Then the engine welds solid static ground into one-sided edges, piece by
    // piece (these do not touch, so each keeps its own four sides).
    for (Piece& p : pieces) {
      if (p.dynamic || p.sensor) continue;
      b2Fixture* box = p.body->GetFixtureList();
      const b2PolygonShape shape = *static_cast<const b2PolygonShape*>(box->GetShape());
      p.body->DestroyFixture(box);
      for (int i = 0; i < 4; ++i) {
        auto at = [&](int k) { return shape.m_vertices[(k + 4) % 4]; };
        b2EdgeShape edge;
        edge.SetOneSided(at(i - 1), at(i), at(i + 1), at(i + 2));
        b2FixtureDef fd;
        fd.shape = &edge;
        fd.density = 0;
        fd.friction = 0.6f;
        p.body->CreateFixture(&fd);
      }
    }
  }
  Result r;
  std::vector<double> sums(2 * boxes.size());
  float dir = kWalk;
  b2Vec2 before[2];
  const auto t0 = Clock::now();
  for (int f = 0; f < kFrames; ++f) {
    if (f > 0 && f % kTurn == 0) dir = -dir;
    for (int i = 0; i < 2; ++i) {
      b2Body* ch = characters[i];
      const b2Vec2 p = ch->GetPosition();
      const b2Vec2 target(p.x + dir, p.y);
      if (teleport) {
        ch->SetTransform(target, ch->GetAngle());
        continue;
      }
      before[i] = ch->GetLinearVelocity();
      ch->SetLinearVelocity(before[i] + (1 / kStep) * (target - p));
      listener.walking[i] = ch;
    }
    world.Step(kStep, 8, 3);
    for (int i = 0; i < 2 && !teleport; ++i) {
      b2Body* ch = characters[i];
      settle(*ch, b2Vec2(dir / kStep, 0), before[i], world.GetGravity());
      for (b2ContactEdge* e = ch->GetContactList(); e; e = e->next) {
        e->contact->ResetFriction();
        e->contact->ResetRestitution();
      }
      listener.walking[i] = nullptr;
    }
    // Each body a character touches counts once, however many of its edges it touches.
    for (b2Body* ch : characters) {
      const b2Body* seen[16];
      int n = 0;
      for (b2ContactEdge* e = ch->GetContactList(); e; e = e->next)
        if (e->contact->IsTouching() && !e->contact->GetFixtureA()->IsSensor() &&
            !e->contact->GetFixtureB()->IsSensor() && std::find(seen, seen + n, e->other) == seen + n && n < 16)
          seen[n++] = e->other;
      r.stays += n;
    }
    // The 400 readers: two per box, each adding up what it reads.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      sums[2 * i] += boxes[i]->GetPosition().x;
      sums[2 * i + 1] += boxes[i]->GetPosition().x;
    }
  }
  r.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  for (double sum : sums) r.sink += sum;
  r.begins = listener.begins;
  r.ends = listener.ends;
  r.triggers = listener.triggers;
  return r;
}

// Keeps the faster of two results.
void keepFaster(Result& best, const Result& r, bool first) {
  if (first || r.seconds < best.seconds) best = r;
}

}  // namespace

// Without arguments runs all three; with an argument "emberfrost", "box2d" or
// "box2d-sweep" only that one (for profiling).
int main(int argc, char** argv) {
  const std::string only = argc > 1 ? argv[1] : "";
  Result ours, plain, same;
  // The rounds take turns, so that a busy machine slows all three alike.
  for (int round = 0; round < kRounds; ++round) {
    if (only.empty() || only == "emberfrost") keepFaster(ours, runEngine(), round == 0);
    if (only.empty() || only == "box2d") keepFaster(plain, runPlain(true), round == 0);
    if (only.empty() || only == "box2d-sweep") keepFaster(same, runPlain(false), round == 0);
  }
  if (only.empty() || only == "emberfrost") print("emberfrost", ours);
  if (only.empty() || only == "box2d") print("box2d", plain);
  if (only.empty() || only == "box2d-sweep") print("box2d-sweep", same);
  if (only.empty())
    std::printf("fps ratio emberfrost/box2d=%.3f emberfrost/box2d-sweep=%.3f\n", plain.seconds / ours.seconds,
                same.seconds / ours.seconds);
  return 0;
}
