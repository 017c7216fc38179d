// One effect pool definition (ObjectPollingSO::objectPoolingParticulas). The
// tags: 0 water splash, 1 block debris, 2 character burst, 3 split fragment,
// 4 scatter objects, 5 grass burst. The definitions of tags 1 and 4 sit at
// array positions 1 and 4, because the pools are also taken by position.
#pragma once

#include "platform/template_registry.h"

struct ObjectPoolingParticulas {
  int tag = 0;
  TemplateRef prefap;
  int size = 0;  // copies made when the pools are created; at least 1
};
