#pragma once
// The player's cash ("Earnings") and the one place that changes it. A mission's
// pay, a dinosaur's bounty, a rifle or a campaign level bought: each goes through
// here, so every sum is held at the limits of the stored 32-bit integer instead
// of wrapping round, and no purchase can take the cash below its price.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game::wallet {

using Pairs = std::vector<std::pair<std::string, int>>;

// CASH plus DELTA (negative to spend), held at the limits of the stored value.
int Sum(int cash, long long delta);
// The cash as saved.
int Cash();
// The saved pair that holds the cash after DELTA is paid in: for a write that
// carries the cash beside other values in one transaction (a kill's row).
std::pair<std::string, int> Paying(long long delta);
// Takes PRICE out of the cash and saves WITH (what was bought) in the same
// transaction. Nothing is written and nullopt comes back when the cash is below
// the price; otherwise the cash left. Screens with a stricter rule check first.
std::optional<int> Spend(int price, const Pairs& with);
// A mission's result: the cash becomes NEWCASH only when that is more than it
// holds, so a result of 0 or less never takes cash away. True when it wrote.
bool RaiseTo(int newCash);

}  // namespace game::wallet
