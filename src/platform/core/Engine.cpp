/*
 * Runs the frame loop and owns the scene objects, the systems and the store. Components enter
 * through registerComponent, which files them in one list per frame hook; activation calls
 * onCreate and onEnable and queues the start, and runStarts empties that queue at fixed points of
 * the frame. Calls to destroy only mark objects and a requested scene load waits, until endOfFrame
 * carries both out after the phases, when no hook list is being walked. While building_ is set,
 * new objects stay out of the scene, and the method that set it brings them in afterwards.
 */
#include "platform/core/Engine.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/core/Component.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Log.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace ef {

namespace detail {
// Constant-initialised (see SceneObject.cpp), so it is reached directly rather
// than through a wrapper that would initialise it first.
extern constinit thread_local const std::unordered_map<std::uint64_t, ObjectRef>* copyRemap;
}  // namespace detail

namespace {

// Set by the newest engine, which keeps the former value in previous_ and puts it back when it
// ends, so engines can nest.
Engine* currentEngine = nullptr;

struct SystemEntry {
  int priority;
  SystemFactory factory;
  unsigned phases;
};

// The local static is built on the first call, so registerSystem works from static initialisers of
// other files, whatever order they run in.
std::vector<SystemEntry>& systemEntries() {
  static std::vector<SystemEntry> entries;
  return entries;
}

}  // namespace

bool registerSystem(int priority, SystemFactory factory, unsigned phases) {
  auto& entries = systemEntries();
  entries.push_back({priority, std::move(factory), phases});
  // The stable sort keeps registration order among equal priorities: 10, 5, 10 becomes 5, then the
  // first 10, then the second. An engine reads this list once, in its constructor, so later
  // entries reach only later engines.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const SystemEntry& a, const SystemEntry& b) { return a.priority < b.priority; });
  return true;
}

// Needs a living engine. Where there may be none, call Engine::current() and test for null.
Engine& engine() { return *Engine::current(); }

Engine* Engine::current() { return currentEngine; }

Engine::Engine(EngineConfig config) : random_(config.seed), previous_(currentEngine) {
  // Set before the factories run, so that a system can already call engine() while it is being
  // built.
  currentEngine = this;
  // Without a data directory the store gets SQLite's name for an in-memory database, so progress
  // ends with the engine.
  const std::filesystem::path file =
      config.dataDir.empty() ? std::filesystem::path(":memory:") : config.dataDir / "progress.sqlite";
  store_ = std::make_unique<KeyValueStore>(file);
  for (const SystemEntry& entry : systemEntries()) {
    std::unique_ptr<System> s = entry.factory(*this);
    System& ref = *s;
    // Entries are added in priority order, so a factory can find the systems built before its own
    // but not those after. If two systems have the same type, the later one takes this entry,
    // though both stay in systems_.
    systemsByType_[std::type_index(typeid(ref))] = &ref;
    const std::pair<unsigned, std::vector<System*>*> phases[] = {
        {Phases::Input, &inputSystems_},     {Phases::FixedStep, &fixedSystems_},
        {Phases::Animate, &animateSystems_}, {Phases::BeforeGui, &beforeGuiSystems_},
        {Phases::Gui, &guiSystems_},         {Phases::EndFrame, &endFrameSystems_}};
    // The phases are bits: Phases::Input | Phases::Gui puts the system in two lists, and the other
    // phases never call it.
    for (auto [phase, list] : phases)
      if (entry.phases & phase) list->push_back(&ref);
    systems_.push_back(std::move(s));
  }
}

Engine::~Engine() {
  for (auto& o : objects_) o->dying_ = true;
  // The loop above sets the marks directly instead of calling destroy, so the flag must be raised
  // by hand or destroyPending would do nothing.
  destroysPending_ = true;
  destroyPending();
  // Saved after the destroy hooks, so that what they write to the store is included, and while the
  // systems they may use still exist.
  store_->save();
  systemsByType_.clear();
  for (auto* list :
       {&inputSystems_, &fixedSystems_, &animateSystems_, &beforeGuiSystems_, &guiSystems_, &endFrameSystems_})
    list->clear();
  systems_.clear();
  if (currentEngine == this) currentEngine = previous_;
}

// ---- objects -------------------------------------------------------------

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& o = *owned;
  objects_.push_back(std::move(owned));
  if (parent) o.transform().setParent(&parent->transform(), false);
  // During a build or a copy the object stays out of the scene, so no creation step runs before
  // the rest of the tree is there.
  if (!building_) {
    o.inScene_ = true;
    o.updateActiveInScene();
  }
  return o;
}

SceneObject& Engine::copy(const SceneObject& original, SceneObject* parent) {
  // First the objects, so that every handle into the tree has a target, then
  // the components with handles redirected to the copies.
  std::unordered_map<std::uint64_t, ObjectRef> remap;
  std::vector<std::pair<const SceneObject*, SceneObject*>> pairs;
  // Remembered because a scene builder may itself call copy; the flag must then still be set when
  // copy returns.
  const bool wasBuilding = building_;
  building_ = true;
  auto copyTree = [&](auto& self, const SceneObject& from, SceneObject* under) -> SceneObject& {
    SceneObject& to = createObject(from.name(), under);
    to.setTag(from.tag());
    to.setLayer(from.layer());
    to.activeSelf_ = from.activeSelf_;
    const Transform& ft = from.transform();
    to.transform().setLocalPosition(ft.localPosition());
    to.transform().setLocalRotation(ft.localRotation());
    to.transform().setLocalScale(ft.localScale());
    remap[ObjectRef(&from).key()] = ObjectRef(&to);
    pairs.emplace_back(&from, &to);
    for (const Transform* child : ft.children()) self(self, child->object(), &to);
    return to;
  };
  SceneObject& root = copyTree(copyTree, original, nullptr);
  // The parent is set only once the whole tree is copied. Given to copyTree instead, a parent
  // inside the original tree would gain a child while its children are being walked.
  if (parent) root.transform().setParent(&parent->transform(), false);
  if (!parent && original.transform().parent()) {
    // A copy of a child object lands in the world where the original is.
    root.transform().setLocalPosition(original.transform().position());
    root.transform().setLocalRotation(original.transform().rotation());
  }

  // Cloning runs with this map in place. It is complete by now, so a handle from one copied object
  // to a later one can be redirected too.
  detail::copyRemap = &remap;
  for (auto [from, to] : pairs) {
    for (const auto& c : from->components()) {
      const ComponentClass* cls = c->componentClass();
      if (!cls || !cls->clone) {
        Log::error("cannot copy component " + std::string(cls ? cls->name : typeid(*c).name()) + " of '" +
                   from->name() + "'");
        // Only this component is left out; the copy still gets the others.
        continue;
      }
      to->attach(cls->clone(*c));
    }
  }
  // Cleared before `remap` leaves scope, or the pointer would dangle and later copies of handles
  // would still be redirected.
  detail::copyRemap = nullptr;

  building_ = wasBuilding;
  // Inside a scene build this is skipped, and buildScene brings the copies into the scene with its
  // other new objects.
  if (!building_) {
    for (auto [from, to] : pairs) to->inScene_ = true;
    root.updateActiveInScene();
  }
  return root;
}

// Only marks the object and everything below it; memory is freed in destroyPending. No list
// changes here, so it can be called from a hook or while walking objects_. A second call on a
// marked object returns at once.
void Engine::destroy(SceneObject& object) {
  if (object.dying_) return;
  object.dying_ = true;
  destroysPending_ = true;
  for (Transform* child : object.transform().children()) destroy(child->object());
}

void Engine::keepAcrossLoads(SceneObject& object) {
  // The mark sits on the root: whatever is below it at load time stays with it.
  Transform* root = &object.transform();
  while (root->parent()) root = root->parent();
  root->object().kept_ = true;
}

SceneObject* Engine::find(std::string_view name) const {
  // Objects stand in creation order, so the oldest active match wins. Hidden objects are never
  // found.
  for (const auto& o : objects_)
    if (o->activeInScene_ && o->name_ == name) return o.get();
  return nullptr;
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->activeInScene_ && o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (const auto& o : objects_)
    if (o->activeInScene_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

// ---- component life ------------------------------------------------------

void Engine::registerComponent(Component& c, const FrameHooks* frameHooks) {
  ++structure_;
  ++contents_;
  components_.push_back(&c);
  const ComponentClass* cls = c.componentClass();
  // A registered class decides the hooks and the call table. Without one, the component's own
  // hooks_ and the table passed in are used, with the base Component table as the last resort.
  const unsigned hooks = cls ? cls->hooks : c.hooks_;
  c.hooks_ = static_cast<std::uint16_t>(hooks);
  if (cls) frameHooks = cls->frameHooks;
  if (!frameHooks) frameHooks = &FrameHooksOf<Component>::table;
  SceneObject& object = c.object();
  object.hooks_ |= hooks;
  if (hooks & Hooks::Contacts) object.contactListeners_.push_back(&c);
  // While the list is being run, additions go to a side list, because growing `items` could move
  // the array that runHook is walking. Items and classes must stay the same length, index for
  // index.
  const auto add = [&c, frameHooks](HookList& list) {
    (list.running ? list.added : list.items).push_back(&c);
    (list.running ? list.addedClasses : list.classes).push_back(frameHooks);
    list.stale = true;
  };
  if (hooks & Hooks::FixedUpdate) add(fixedList_);
  if (hooks & Hooks::Update) add(updateList_);
  if (hooks & Hooks::LateUpdate) add(lateList_);
  if (hooks & Hooks::OnGui) add(guiList_);
  // Last, because onCreate and onEnable may run here and need the component already filed in the
  // lists.
  if (object.activeInScene_) activateComponent(c);
}

void Engine::activeChanged(SceneObject& object) {
  // Work on a snapshot: a hook may add components to the object.
  std::vector<Component*> list;
  for (const auto& c : object.components_) list.push_back(c.get());
  // Set for all components before any hook runs, so a hook that looks at a sibling sees its new
  // state.
  for (Component* c : list) c->live_ = c->started_ && c->enabled_ && object.activeInScene_;
  for (Component* c : list) {
    if (object.activeInScene_) {
      activateComponent(*c);
    } else {
      deactivateComponent(*c);
      scheduler_.stopAll(*c);  // routines end when their object is hidden
    }
  }
}

void Engine::activateComponent(Component& c) {
  if (!c.object().activeInScene_) return;
  // The flag is set before the call, so a nested activation from inside onCreate cannot run it
  // twice.
  if (!c.created_) {
    c.created_ = true;
    c.onCreate();
  }
  // The active state is checked again because onCreate may have hidden the object. enabledHookRan_
  // pairs the hooks: no second onEnable without an onDisable between them.
  if (!c.enabled_ || c.enabledHookRan_ || !c.object().activeInScene_) return;
  c.enabledHookRan_ = true;
  c.onEnable();
  if (!c.started_ && !c.startQueued_) {
    // The start is queued, not run, so it comes after the creation steps of everything activated
    // along with it.
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
}

void Engine::deactivateComponent(Component& c) {
  if (!c.enabledHookRan_) return;
  c.enabledHookRan_ = false;
  c.onDisable();
}

void Engine::runStarts() {
  // A start may activate more objects; their starts run in the same pass.
  while (!startQueue_.empty()) {
    // Swapped out so that starts queued by a start go into a fresh vector and do not disturb this
    // loop; the outer loop then takes them.
    std::vector<Component*> queue;
    queue.swap(startQueue_);
    for (Component* c : queue) {
      c->startQueued_ = false;
      // A component hidden or disabled since it was queued is dropped here. With startQueued_
      // cleared, its next activation queues it again.
      if (c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->live_ = true;  // active and enabled, checked just above
      c->start();
    }
  }
}

// Neighbours with the same call table are handled by one call. Classes A A B A give the runs
// [0,2), [2,3) and [3,4), and `hook` picks which entry of the table is called. The runs are
// rebuilt only when the list has changed.
void Engine::runHook(HookList& list, FrameHooks::Run FrameHooks::*hook) {
  if (list.stale) {
    list.stale = false;
    list.runs.clear();
    const std::vector<const FrameHooks*>& classes = list.classes;
    for (std::size_t i = 0; i < classes.size();) {
      std::size_t end = i + 1;
      while (end < classes.size() && classes[end] == classes[i]) ++end;
      list.runs.push_back({i, end, classes[i]->*hook});
      i = end;
    }
  }
  // The components added during the phase wait for the next one.
  list.running = true;
  Component* const* items = list.items.data();
  for (const HookList::Run& run : list.runs) run.call(items + run.from, items + run.to);
  list.running = false;
  if (!list.added.empty()) {
    // Merged after the walk. Adding them already set `stale`, so the next call rebuilds the runs
    // with the new items included.
    list.items.insert(list.items.end(), list.added.begin(), list.added.end());
    list.classes.insert(list.classes.end(), list.addedClasses.begin(), list.addedClasses.end());
    list.added.clear();
    list.addedClasses.clear();
  }
}

// ---- the frame -----------------------------------------------------------

void Engine::frame(double realSeconds) {
  time_.beginFrame(realSeconds);
  for (System* s : inputSystems_) s->input(*this);
  // Components waiting to start do so before their first fixedUpdate; the later calls do the same
  // for update and lateUpdate.
  runStarts();
  // Runs once for each step the clock hands out, which may be none or several, so fixedUpdate and
  // update are not called in equal numbers.
  while (time_.takeFixedStep()) {
    if (fixedObserver_) fixedObserver_(false);
    time_.setInFixedStep(true);
    runHook(fixedList_, &FrameHooks::fixedUpdate);
    for (System* s : fixedSystems_) s->fixedStep(*this, Time::fixedStep);
    time_.setInFixedStep(false);
    if (fixedObserver_) fixedObserver_(true);
  }
  runStarts();
  runHook(updateList_, &FrameHooks::update);
  scheduler_.run(time_);
  for (System* s : animateSystems_) s->animate(*this);
  runStarts();  // objects shown during this frame start in this frame
  runHook(lateList_, &FrameHooks::lateUpdate);
  for (System* s : beforeGuiSystems_) s->beforeGui(*this);
  runHook(guiList_, &FrameHooks::onGui);
  for (System* s : guiSystems_) s->gui(*this);
  endOfFrame();
}

void Engine::setAppPaused(bool paused) {
  for (Component* c : components_)
    if (c->isActiveAndEnabled()) c->onAppPause(paused);
}

// Destroyed objects go first, then a waiting scene is built, so the store and the systems end the
// frame with the new scene in place. Input and time close last, after every endFrame.
void Engine::endOfFrame() {
  destroyPending();
  if (std::optional<SceneManager::Pending> p = scenes_.takePending()) applySceneLoad(std::move(*p));
  store_->endOfFrame();
  for (System* s : endFrameSystems_) s->endFrame(*this);
  input_.endFrame();
  time_.endFrame();
}

void Engine::destroyPending() {
  while (destroysPending_) {
    // Lowered before the hooks run, so a destroy call made inside one raises it again and the loop
    // takes another pass.
    destroysPending_ = false;
    ++structure_;
    ++contents_;
    std::vector<SceneObject*> dying;
    for (const auto& o : objects_)
      if (o->dying_) dying.push_back(o.get());
    // Hooks first, while every dying object still exists; they may destroy more.
    for (SceneObject* o : dying)
      for (const auto& c : o->components_) {
        deactivateComponent(*c);
        // A component whose object was never active had no onCreate, so it gets no onDestroy
        // either.
        if (c->created_) c->onDestroy();
        scheduler_.forget(*c);
      }
    for (SceneObject* o : dying) {
      Transform* parent = o->transform().parent();
      // Only the top of a dying tree hangs on a surviving parent. It is cut loose so that the
      // survivor keeps no pointer to a freed child.
      if (parent && !parent->object().dying_) o->transform().setParent(nullptr, true);
    }
    const auto gone = [](Component* c) { return c->object().dying_; };
    // The pointer lists are cleaned before objects_ because `gone` reads the component's object,
    // which must still exist.
    std::erase_if(components_, gone);
    for (HookList* list : {&fixedList_, &updateList_, &lateList_, &guiList_}) {
      // Items and their classes go together.
      std::size_t kept = 0;
      // Moves the survivors down in order: with B dying, A B C becomes A C and kept ends at 2. A
      // shorter list shifts the indices, so its runs must be rebuilt.
      for (std::size_t i = 0; i < list->items.size(); ++i) {
        if (gone(list->items[i])) continue;
        list->items[kept] = list->items[i];
        list->classes[kept] = list->classes[i];
        ++kept;
      }
      if (kept < list->items.size()) {
        list->items.resize(kept);
        list->classes.resize(kept);
        list->stale = true;
      }
    }
    std::erase_if(startQueue_, gone);
    // Free children before parents is not needed: transforms only point within the dying set.
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->dying_; });
    ++structure_;  // lists made by a hook meanwhile may hold what is gone now
    ++contents_;
  }
}

void Engine::applySceneLoad(SceneManager::Pending pending) {
  for (const auto& o : objects_)
    if (!o->keptAcrossLoads()) destroy(*o);
  // The old scene is gone before the builder runs, so its onDestroy hooks never meet objects of
  // the new scene.
  destroyPending();
  buildScene(std::move(pending));
}

void Engine::buildScene(SceneManager::Pending pending) {
  const std::size_t firstNew = objects_.size();
  building_ = true;
  const bool ok = pending.builder(*this);
  // Lowered before the creation steps, so objects they create enter the scene at once.
  building_ = false;
  if (!ok) Log::error("scene '" + pending.name + "' could not be built completely");
  scenes_.setActive(pending.index, pending.name);
  // Creation steps run once every object of the scene exists.
  std::vector<SceneObject*> added;
  // Copied out because creation steps may create objects and so grow objects_ during the loops
  // below.
  for (std::size_t i = firstNew; i < objects_.size(); ++i) added.push_back(objects_[i].get());
  // Every object's active state is known before the first creation step runs,
  // so creation steps can find any active object of the scene.
  for (SceneObject* o : added) o->inScene_ = true;
  for (SceneObject* o : added) {
    const Transform* p = o->transform().parent();
    // Reads the parent's result, so a parent must come before its child in `added`. A child with
    // activeSelf_ set under a hidden parent comes out inactive.
    o->activeInScene_ = o->activeSelf_ && (!p || p->object().activeInScene_);
  }
  // The flag is read afresh for each object, since an earlier creation step may have hidden a
  // later one.
  for (SceneObject* o : added)
    if (o->activeInScene_) activeChanged(*o);
  // Written after the creation steps, so that whatever listens to the log from
  // inside the new scene hears of its loading.
  Log::write("loaded scene '" + pending.name + "'" +
             (pending.index >= 0 ? " (build index " + std::to_string(pending.index) + ")" : std::string()));
}

// Loads at once instead of waiting for the end of a frame. False means load left nothing pending;
// a builder that reports failure is only logged, and the result is still true.
bool Engine::start(std::string_view scene) {
  scenes_.load(scene);
  std::optional<SceneManager::Pending> p = scenes_.takePending();
  if (!p) return false;
  applySceneLoad(std::move(*p));
  return true;
}

bool Engine::start(int buildIndex) {
  scenes_.load(buildIndex);
  std::optional<SceneManager::Pending> p = scenes_.takePending();
  if (!p) return false;
  applySceneLoad(std::move(*p));
  return true;
}

// ---- hashing -------------------------------------------------------------

std::uint64_t Engine::transformHash() const {
  std::uint64_t h = 1469598103934665603ull;
  // Each byte is xored in before the multiplication, so the order of bytes and objects counts.
  // Overflow wraps modulo 2^64, as unsigned arithmetic does.
  auto mix = [&h](const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  auto mixFloat = [&mix](float f) {
    if (f == 0.0f) f = 0.0f;  // -0 and +0 hash alike
    // NaN has many bit patterns; one is chosen so that they all hash alike.
    if (std::isnan(f)) f = std::numeric_limits<float>::quiet_NaN();
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    mix(&bits, sizeof bits);
  };
  // Hidden objects count too. Each adds its name and six floats of 4 bytes, so an object named
  // "Door" mixes 4 + 24 = 28 bytes.
  for (const auto& o : objects_) {
    mix(o->name_.data(), o->name_.size());
    const Vec3 p = o->transform().position();
    const Vec2 s = o->transform().lossyScale();
    for (float f : {p.x, p.y, p.z, o->transform().rotation(), s.x, s.y}) mixFloat(f);
  }
  return h;
}

}  // namespace ef
