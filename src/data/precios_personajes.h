// Prices of one character type (DatosSO::preciosPersonajes, index = type):
// its upgrades (entry L - 1 raises level L to L + 1, L = 1..3) and its cards
// (one coin payment adds 1 card, one diamond payment adds 10). A new record
// holds price arrays of 3 zeros; the authored values replace them.
#pragma once

#include <cstdint>
#include <vector>

struct PreciosPersonajes {
  std::vector<std::int32_t> preciosMejoraPersonajeCoins = std::vector<std::int32_t>(3, 0);
  std::vector<std::int32_t> preciosMejoraPersonajeDiamantes = std::vector<std::int32_t>(3, 0);
  std::int32_t preciosComprarCartasCoins = 0;
  std::int32_t preciosComprarCartasDiamantes = 0;

  const std::vector<std::int32_t>& PreciosMejoraPersonajesCoins() const { return preciosMejoraPersonajeCoins; }
  const std::vector<std::int32_t>& PreciosMejoraPersonajesDiamantes() const { return preciosMejoraPersonajeDiamantes; }
  std::int32_t PreciosComprarCartasCoins() const { return preciosComprarCartasCoins; }
  std::int32_t PreciosComprarCartasDiamantes() const { return preciosComprarCartasDiamantes; }
};
