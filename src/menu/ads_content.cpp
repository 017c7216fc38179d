#include "menu/ads_content.h"

#include "data/content_reader.h"

std::string LoadAdsContent(const std::string& contentDir, std::string& rewardID) {
  const std::string path = contentDir + "/ads.json";
  try {
    ContentFile file(path, path, AssetRegistry::Get());
    ContentRecord r(file, file.Root(), "");
    ContentValue unit = r.Field("rewardID");
    std::string id = unit.String();
    // The service refuses every load of an empty unit, so the reward control
    // would never work.
    if (id.empty()) unit.Fail("the rewarded video's unit identifier cannot be empty");
    r.Done();
    rewardID = std::move(id);
    return "";
  } catch (const ContentError& e) {
    return e.what();
  }
}
