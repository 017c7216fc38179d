// Comparing two Box2D worlds, for the physics overhead benchmark: what each
// was built with (world settings, the broad-phase tree, then every body in
// creation order with its settings, mass and fixtures), and where their dynamic bodies stand after a
// run. Values are compared exactly: two worlds built by the same calls hold
// the same bits.
#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace overhead {

// Bodies in the order they were created (Box2D lists the newest first).
inline std::vector<const b2Body*> BodiesInCreationOrder(const b2World& world) {
  std::vector<const b2Body*> bodies;
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
  std::reverse(bodies.begin(), bodies.end());
  return bodies;
}

// Collects the first difference between two descriptions, with its place.
class Differ {
 public:
  template <class T>
  void Same(const std::string& what, const T& a, const T& b) {
    if (!first_.empty() || a == b) return;
    std::ostringstream out;
    out << where_ << what << ": " << Show(a) << " against " << Show(b);
    first_ = out.str();
  }
  void At(const std::string& where) { where_ = where + " "; }
  const std::string& First() const { return first_; }

 private:
  template <class T>
  static std::string Show(const T& v) {
    std::ostringstream out;
    out << v;
    return out.str();
  }
  static std::string Show(const b2Vec2& v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ")";
    return out.str();
  }
  std::string where_, first_;
};

inline void CompareShapes(Differ& d, const b2Shape& a, const b2Shape& b) {
  d.Same("shape type", static_cast<int>(a.GetType()), static_cast<int>(b.GetType()));
  d.Same("radius", a.m_radius, b.m_radius);
  if (a.GetType() != b.GetType()) return;
  if (a.GetType() == b2Shape::e_polygon) {
    const auto& pa = static_cast<const b2PolygonShape&>(a);
    const auto& pb = static_cast<const b2PolygonShape&>(b);
    d.Same("vertex count", pa.m_count, pb.m_count);
    for (int i = 0; i < std::min(pa.m_count, pb.m_count); ++i) {
      d.Same("vertex " + std::to_string(i), pa.m_vertices[i], pb.m_vertices[i]);
      d.Same("normal " + std::to_string(i), pa.m_normals[i], pb.m_normals[i]);
    }
    d.Same("centroid", pa.m_centroid, pb.m_centroid);
  } else if (a.GetType() == b2Shape::e_edge) {
    const auto& ea = static_cast<const b2EdgeShape&>(a);
    const auto& eb = static_cast<const b2EdgeShape&>(b);
    d.Same("edge start", ea.m_vertex1, eb.m_vertex1);
    d.Same("edge end", ea.m_vertex2, eb.m_vertex2);
    d.Same("one-sided", ea.m_oneSided, eb.m_oneSided);
  } else if (a.GetType() == b2Shape::e_circle) {
    d.Same("circle centre", static_cast<const b2CircleShape&>(a).m_p, static_cast<const b2CircleShape&>(b).m_p);
  }
}

inline void CompareFixtures(Differ& d, const b2Fixture& a, const b2Fixture& b) {
  d.Same("density", a.GetDensity(), b.GetDensity());
  d.Same("friction", a.GetFriction(), b.GetFriction());
  d.Same("restitution", a.GetRestitution(), b.GetRestitution());
  d.Same("restitution threshold", a.GetRestitutionThreshold(), b.GetRestitutionThreshold());
  d.Same("sensor", a.IsSensor(), b.IsSensor());
  d.Same("category bits", a.GetFilterData().categoryBits, b.GetFilterData().categoryBits);
  d.Same("mask bits", a.GetFilterData().maskBits, b.GetFilterData().maskBits);
  d.Same("group", a.GetFilterData().groupIndex, b.GetFilterData().groupIndex);
  CompareShapes(d, *a.GetShape(), *b.GetShape());
}

inline void CompareBodies(Differ& d, const std::string& where, const b2Body& a, const b2Body& b) {
  d.At(where);
  d.Same("type", static_cast<int>(a.GetType()), static_cast<int>(b.GetType()));
  d.Same("position", a.GetPosition(), b.GetPosition());
  d.Same("angle", a.GetAngle(), b.GetAngle());
  d.Same("velocity", a.GetLinearVelocity(), b.GetLinearVelocity());
  d.Same("angular velocity", a.GetAngularVelocity(), b.GetAngularVelocity());
  d.Same("awake", a.IsAwake(), b.IsAwake());
  d.Same("sleep allowed", a.IsSleepingAllowed(), b.IsSleepingAllowed());
  d.Same("enabled", a.IsEnabled(), b.IsEnabled());
  d.Same("bullet", a.IsBullet(), b.IsBullet());
  d.Same("fixed rotation", a.IsFixedRotation(), b.IsFixedRotation());
  d.Same("gravity scale", a.GetGravityScale(), b.GetGravityScale());
  d.Same("linear damping", a.GetLinearDamping(), b.GetLinearDamping());
  d.Same("angular damping", a.GetAngularDamping(), b.GetAngularDamping());
  d.Same("mass", a.GetMass(), b.GetMass());
  d.Same("inertia", a.GetInertia(), b.GetInertia());
  d.Same("centre of mass", a.GetLocalCenter(), b.GetLocalCenter());
  std::vector<const b2Fixture*> fa, fb;
  for (const b2Fixture* f = a.GetFixtureList(); f; f = f->GetNext()) fa.push_back(f);
  for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) fb.push_back(f);
  d.Same("fixture count", fa.size(), fb.size());
  for (std::size_t i = 0; i < std::min(fa.size(), fb.size()); ++i) {
    d.At(where + " fixture " + std::to_string(i));
    CompareFixtures(d, *fa[i], *fb[i]);
  }
}

// "" when both worlds hold the same bodies, built alike; otherwise the first
// difference, named.
inline std::string BuildDifference(const b2World& a, const b2World& b) {
  Differ d;
  d.Same("gravity", a.GetGravity(), b.GetGravity());
  d.Same("sleeping allowed", a.GetAllowSleeping(), b.GetAllowSleeping());
  d.Same("warm starting", a.GetWarmStarting(), b.GetWarmStarting());
  d.Same("continuous collision", a.GetContinuousPhysics(), b.GetContinuousPhysics());
  d.Same("sub-stepping", a.GetSubStepping(), b.GetSubStepping());
  d.Same("joint count", a.GetJointCount(), b.GetJointCount());
  // The broad-phase tree's shape decides the order in which pairs are found,
  // and so the order of the solver's work: parts made and unmade on the way
  // leave it in another shape even when the bodies end alike.
  const b2BroadPhase& pa = a.GetContactManager().m_broadPhase;
  const b2BroadPhase& pb = b.GetContactManager().m_broadPhase;
  d.Same("broad-phase proxies", pa.GetProxyCount(), pb.GetProxyCount());
  d.Same("broad-phase tree height", pa.GetTreeHeight(), pb.GetTreeHeight());
  d.Same("broad-phase tree balance", pa.GetTreeBalance(), pb.GetTreeBalance());
  d.Same("broad-phase tree quality", pa.GetTreeQuality(), pb.GetTreeQuality());
  const auto ba = BodiesInCreationOrder(a), bb = BodiesInCreationOrder(b);
  d.Same("body count", ba.size(), bb.size());
  for (std::size_t i = 0; i < std::min(ba.size(), bb.size()) && d.First().empty(); ++i)
    CompareBodies(d, "body " + std::to_string(i), *ba[i], *bb[i]);
  return d.First();
}

// Where a world's dynamic bodies stand at the end of a run.
struct EndState {
  std::vector<b2Vec2> positions;  // dynamic bodies, in creation order
  std::vector<float> angles;
  int awake = 0;
  double meanHeight = 0, sumX = 0, sumY = 0;
};

inline EndState EndStateOf(const b2World& world) {
  EndState s;
  for (const b2Body* b : BodiesInCreationOrder(world)) {
    if (b->GetType() != b2_dynamicBody) continue;
    s.positions.push_back(b->GetPosition());
    s.angles.push_back(b->GetAngle());
    s.awake += b->IsAwake() ? 1 : 0;
    s.sumX += b->GetPosition().x;
    s.sumY += b->GetPosition().y;
  }
  if (!s.positions.empty()) s.meanHeight = s.sumY / static_cast<double>(s.positions.size());
  return s;
}

// The largest distance (or angle, in radians) between the same body of two
// end states; infinite when they do not hold the same bodies.
inline double LargestGap(const EndState& a, const EndState& b) {
  if (a.positions.size() != b.positions.size()) return INFINITY;
  double gap = 0;
  for (std::size_t i = 0; i < a.positions.size(); ++i) {
    gap = std::max(gap, static_cast<double>((a.positions[i] - b.positions[i]).Length()));
    gap = std::max(gap, static_cast<double>(std::fabs(a.angles[i] - b.angles[i])));
  }
  return gap;
}

}  // namespace overhead
