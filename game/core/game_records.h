#pragma once

// Every record of the running game, for callers that use several of them.
#include "game/core/battle_status.h"
#include "game/core/const_game_set.h"
#include "game/core/current_game_set.h"
#include "game/core/effect_values.h"
#include "game/core/item_records.h"
#include "game/core/rule_enums.h"
#include "game/core/skill_records.h"
#include "game/core/status_records.h"
