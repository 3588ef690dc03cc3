// JsonDump: for debugging, logs any value that the JSON library can convert.
#pragma once

#include <nlohmann/json.hpp>

#include "services/logging/debuger.h"

namespace tupsanor {

struct JsonDump {
  template <class T>
  static void ToJson(const T& value) {
    using Json = nlohmann::ordered_json;
    Debuger::Log(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
  }
};

}  // namespace tupsanor
