// Prices of the slingshot upgrades: entry H - 1 raises the slingshot from
// level H to H + 1 (H = 1..3). A new record holds arrays of 3 zeros.
#pragma once

#include <cstdint>
#include <vector>

struct PreciosMejorasHonda {
  std::vector<std::int32_t> preciosMejorasHondaCoins = std::vector<std::int32_t>(3, 0);
  std::vector<std::int32_t> preciosMejorasHondaDiamantes = std::vector<std::int32_t>(3, 0);

  const std::vector<std::int32_t>& PreciosMejorasHondaCoins() const { return preciosMejorasHondaCoins; }
  const std::vector<std::int32_t>& PreciosMejorasHondaDiamantes() const { return preciosMejorasHondaDiamantes; }
};
