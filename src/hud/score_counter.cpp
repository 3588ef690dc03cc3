/*
 * Writes the score it is given under a fixed heading and keeps no number of its own.
 */
#include "hud/score_counter.h"

#include "platform/platform.h"
#include "platform/ui/text.h"

namespace tupsanor {

REGISTER_TYPE(计分器, Behaviour);

void 计分器::Describe(Type<计分器>& type) { type.Field("text", &计分器::text); }

void 计分器::Set(int num) { text->SetText(fmt::format("当前分数：\r\n{}", num)); }

}  // namespace tupsanor
