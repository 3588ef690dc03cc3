// What nearly every source file of the game needs of the platform. It is precompiled.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/assets/scenes.h"
#include "platform/assets/template.h"
#include "platform/assets/type.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
