#include "likeness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "block_types.h"

namespace levels {

namespace {

struct Piece {
  int material = 0;
  Vec2 at;
};
// The pieces of one level by form.
using Pieces = std::map<std::string, std::vector<Piece>>;

std::string BlockForm(const Block& b) {
  const BlockKind& k = KindOf(b.type);
  const int quarter = static_cast<int>(std::lround(b.rotation / 90)) & 3;
  switch (k.collider) {
    case Collider::kCircle: return "ball";
    case Collider::kWedge: return "wedge" + std::to_string(quarter);
    case Collider::kBox: break;
  }
  const Vec2 size = quarter % 2 ? Vec2{k.size.y, k.size.x} : k.size;
  return "box" + std::to_string(std::lround(size.x * 10)) + "x" + std::to_string(std::lround(size.y * 10));
}

Pieces PiecesOf(const Layout& l, std::size_t& count) {
  Pieces out;
  for (const Block& b : l.blocks) out[BlockForm(b)].push_back({static_cast<int>(KindOf(b.type).material), b.position});
  for (const Enemy& e : l.enemies) out["enemy"].push_back({e.type, e.position});
  for (const Tank& t : l.tanks) out["tank"].push_back({0, t.position});
  for (const Balloon& g : l.balloons) out["balloon"].push_back({0, g.position});
  count = l.blocks.size() + l.enemies.size() + l.tanks.size() + l.balloons.size();
  return out;
}

Box Extent(const Pieces& pieces) {
  Box b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
        {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (const auto& [form, list] : pieces)
    for (const Piece& p : list) b.Add({p.at, p.at});
  return b;
}

// The paired weight of a over b moved by `shift`.
double Paired(const Pieces& a, const Pieces& b, Vec2 shift) {
  double sum = 0;
  std::vector<bool> used;
  for (const auto& [form, mine] : a) {
    auto it = b.find(form);
    if (it == b.end()) continue;
    const std::vector<Piece>& theirs = it->second;
    used.assign(theirs.size(), false);
    for (const Piece& p : mine) {
      std::size_t best = theirs.size();
      float nearest = kNear * kNear;
      for (std::size_t j = 0; j < theirs.size(); ++j) {
        const float d = (theirs[j].at + shift - p.at).SqrLength();
        if (!used[j] && d <= nearest) {
          nearest = d;
          best = j;
        }
      }
      if (best == theirs.size()) continue;
      used[best] = true;
      sum += theirs[best].material == p.material ? 1.0 : 0.5;
    }
  }
  return sum;
}

// The most that could pair: per form, the fewer of the two counts.
double Bound(const Pieces& a, const Pieces& b) {
  double sum = 0;
  for (const auto& [form, mine] : a)
    if (auto it = b.find(form); it != b.end()) sum += static_cast<double>(std::min(mine.size(), it->second.size()));
  return sum;
}

double LikenessOf(const Pieces& a, std::size_t na, const Pieces& b, std::size_t nb) {
  if (na + nb == 0) return 1;
  const double scale = 2.0 / static_cast<double>(na + nb);
  if (Bound(a, b) * scale < 0.05) return Bound(a, b) * scale;
  const Box ea = Extent(a), eb = Extent(b);
  const float dy = ea.min.y - eb.min.y;
  double best = 0;
  for (float dx : {ea.min.x - eb.min.x, (ea.min.x + ea.max.x - eb.min.x - eb.max.x) / 2, ea.max.x - eb.max.x})
    for (float nudge = -1; nudge <= 1.001f; nudge += 0.25f) best = std::max(best, Paired(a, b, {dx + nudge, dy}));
  return best * scale;
}

}  // namespace

double Likeness(const Layout& a, const Layout& b) {
  std::size_t na = 0, nb = 0;
  const Pieces pa = PiecesOf(a, na), pb = PiecesOf(b, nb);
  return LikenessOf(pa, na, pb, nb);
}

namespace {

template <typename Visit>
void EveryPair(const std::vector<Layout>& levels, Visit visit) {
  std::vector<Pieces> pieces;
  std::vector<std::size_t> counts(levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) pieces.push_back(PiecesOf(levels[i], counts[i]));
  for (std::size_t j = 1; j < levels.size(); ++j)
    for (std::size_t i = 0; i < j; ++i) visit(i, j, pieces[i], counts[i], pieces[j], counts[j]);
}

}  // namespace

AlikePair MostAlike(const std::vector<Layout>& levels) {
  AlikePair best;
  best.likeness = -1;
  EveryPair(levels,
            [&](std::size_t i, std::size_t j, const Pieces& a, std::size_t na, const Pieces& b, std::size_t nb) {
              if (Bound(a, b) * 2.0 / static_cast<double>(na + nb) <= best.likeness) return;
              const double l = LikenessOf(a, na, b, nb);
              if (l > best.likeness) best = {i, j, l};
            });
  return best;
}

std::vector<AlikePair> TooAlike(const std::vector<Layout>& levels) {
  std::vector<AlikePair> out;
  EveryPair(levels,
            [&](std::size_t i, std::size_t j, const Pieces& a, std::size_t na, const Pieces& b, std::size_t nb) {
              if (Bound(a, b) * 2.0 / static_cast<double>(na + nb) < kMostAlike) return;
              const double l = LikenessOf(a, na, b, nb);
              if (l >= kMostAlike) out.push_back({i, j, l});
            });
  return out;
}

std::vector<AlikePair> MostAlikePairs(const std::vector<Layout>& levels, std::size_t count) {
  std::vector<AlikePair> out;
  EveryPair(levels,
            [&](std::size_t i, std::size_t j, const Pieces& a, std::size_t na, const Pieces& b, std::size_t nb) {
              out.push_back({i, j, LikenessOf(a, na, b, nb)});
            });
  std::stable_sort(out.begin(), out.end(),
                   [](const AlikePair& x, const AlikePair& y) { return x.likeness > y.likeness; });
  if (out.size() > count) out.resize(count);
  return out;
}

}  // namespace levels
