// The "ledger" part of the dump: what the match destroyed (match_ledger.h),
// with the attempt's experience and the win routine's starts.
#include "hud/ui_manager.h"
#include "runner/match_dump.h"
#include "runner/match_ledger.h"

namespace {

using json = nlohmann::ordered_json;

json Losses(const std::vector<MatchLedger::Loss>& losses, const char* index) {
  json out = json::array();
  for (const MatchLedger::Loss& l : losses)
    out.push_back({{"time", DumpRound(l.time)}, {index, l.index}, {"launch", l.launch}});
  return out;
}

}  // namespace

void AddLedgerDump(json& out, const DumpInput& in) {
  if (in.ledger == nullptr) return;
  const UIManager* ui = UIManager::uIManager;
  out["ledger"] = {{"launches", in.ledger->Launches()},
                   {"expTemporal", ui ? json(DumpRound(ui->expTemporal)) : json(nullptr)},
                   {"winRoutinesStarted", ui ? json(ui->winRoutinesStarted) : json(nullptr)},
                   {"kills", Losses(in.ledger->Kills(), "enemy")},
                   {"blocksBroken", Losses(in.ledger->BlocksBroken(), "block")}};
}
