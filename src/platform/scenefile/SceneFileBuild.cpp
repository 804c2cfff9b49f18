// Building a checked scene file into an engine: objects first (so that every
// reference has a target), then parents, then components, then their settings
// (so that a component reference finds its component) and collider shapes.

#include <cmath>
#include <map>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scenefile/SceneFile.hpp"
#include "platform/ui/UiRect.hpp"

namespace ef {
namespace {

/// Gives a collider the outline of its object; an "offset" setting shifts it.
void shapeCollider(Collider& collider, const SceneFileObject& o) {
  const Vec2 offset = collider.offset;
  switch (o.shape) {
    case ShapeKind::Rectangle: collider.setBox(o.size, offset); break;
    case ShapeKind::Ellipse:
      if (o.size.x == o.size.y)
        collider.setCircle(o.size.x * 0.5f, offset);
      else
        collider.setCapsule(o.size, offset);
      break;
    case ShapeKind::Capsule: collider.setCapsule(o.size, offset); break;
    case ShapeKind::Polygon: collider.setPolygon(o.points); break;
    case ShapeKind::Polyline: collider.setChain(o.points, false); break;
    case ShapeKind::Point: break;  // refused by the check
  }
}

/// The setting's value with object ids turned into handles of the built objects.
SettingValue resolve(const SceneSetting& s, const std::map<int, SceneObject*>& made) {
  auto ref = [&](int id) {
    auto it = made.find(id);
    return it == made.end() ? ObjectRef() : ObjectRef(it->second);
  };
  switch (s.decl->type) {
    case SettingType::Object:
    case SettingType::Component: return ref(s.ids.empty() ? 0 : s.ids.front());
    case SettingType::ObjectList:
    case SettingType::ComponentList: {
      std::vector<ObjectRef> refs;
      for (int id : s.ids) refs.push_back(ref(id));
      return refs;
    }
    default: return s.value;
  }
}

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

/// The place of the first number of `o` that is not finite, as the file names it; empty when all are.
std::string badNumber(const SceneFileObject& o) {
  if (!finite(o.position)) return "x, y";
  if (!std::isfinite(o.rotation)) return "rotation";
  if (!finite(o.size)) return "width, height";
  for (const Vec2 p : o.points)
    if (!finite(p)) return o.shape == ShapeKind::Polygon ? "polygon" : "polyline";
  return {};
}

}  // namespace

bool buildSceneFile(const SceneFile& scene, Engine& engine) {
  // The reader never gives such numbers; a scene made in code might, and the
  // physics engine cannot place a body there.
  bool finiteNumbers = true;
  for (const SceneFileObject& o : scene.objects)
    if (const std::string where = badNumber(o); !where.empty()) {
      Log::error(scene.fileName + ": " + o.label() + ": " + where + ": not a finite number; the scene is not built");
      finiteNumbers = false;
    }
  if (!finiteNumbers) return false;
  std::map<int, SceneObject*> made;
  std::vector<SceneObject*> order;
  for (const SceneFileObject& o : scene.objects) {
    SceneObject& so = engine.createObject(o.name);
    so.setTag(o.tag);
    so.setLayer(o.layer);
    so.transform().setLocalPosition(Vec3(o.position));
    so.transform().setLocalRotation(o.rotation);
    if (o.hidden) so.setActive(false);
    made[o.id] = &so;
    order.push_back(&so);
  }
  // Every object is in its absolute place; attaching keeps it there.
  for (std::size_t i = 0; i < scene.objects.size(); ++i)
    if (const int parent = scene.objects[i].parentId; parent != 0 && made.count(parent))
      order[i]->transform().setParent(&made[parent]->transform(), true);

  std::vector<std::vector<Component*>> components(scene.objects.size());
  for (std::size_t i = 0; i < scene.objects.size(); ++i) {
    const SceneFileObject& o = scene.objects[i];
    for (const SceneComponent& c : o.components) {
      Component& added = order[i]->attach(c.cls->create());
      components[i].push_back(&added);
    }
    if (o.ui) {
      UiRect* rect = order[i]->getComponent<UiRect>();
      if (!rect) rect = &order[i]->addComponent<UiRect>();
      rect->size = o.size;  // a "size" setting given in the file overrides it below
    }
  }

  bool ok = true;
  for (std::size_t i = 0; i < scene.objects.size(); ++i) {
    const SceneFileObject& o = scene.objects[i];
    for (std::size_t k = 0; k < o.components.size(); ++k) {
      Component& c = *components[i][k];
      for (const SceneSetting& s : o.components[k].settings) {
        const std::string error = s.decl->assign(c, resolve(s, made));
        if (error.empty()) continue;
        Log::error(scene.fileName + ": " + o.label() + ": " + o.components[k].property + "." + s.decl->name + ": " +
                   error);
        ok = false;
      }
      // The outline gives the shape; the settings (trigger, offset, ...) are in place by now.
      if (auto* collider = dynamic_cast<Collider*>(&c)) shapeCollider(*collider, o);
    }
  }
  return ok;
}

}  // namespace ef
