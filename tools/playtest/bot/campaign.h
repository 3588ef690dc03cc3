// The bot's way through the whole game, from an empty data folder.
#pragma once

namespace tupsanor {

class Playthrough;

namespace bot {

struct CampaignReport {
  int levels = 0;      // won
  int firstTries = 0;  // of them, won at the first try
  float gameSeconds = 0;
  bool won = false;
};

// Makes the new-game choice and plays every level in order, retrying a lost one so many times, and
// stops at the first that stays lost. Prints a line for each level: its result, tries and the game
// seconds of its fights, and keeps the report up to date.
void PlayCampaign(Playthrough& play, int retries, CampaignReport& report);

}  // namespace bot
}  // namespace tupsanor
