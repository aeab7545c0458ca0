#pragma once
/// A web client that stands between the game and its server and, from a seed, disturbs the replies as a bad
/// network would: it holds them back (which also reorders them), drops requests before or after the server saw
/// them, cuts replies short and garbles their bytes. Turned off, it passes everything through unchanged.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/http.h"

namespace monkey {

/// How often each fault strikes, as shares of the replies; what is left passes unchanged.
struct FaultRates {
    double dropBefore = 0.04;  // the request never reaches the server
    double dropAfter = 0.04;   // the server acts on it, the reply is lost
    double delay = 0.15;       // the reply comes some frames later, maybe after later ones
    double truncate = 0.05;
    double garble = 0.05;
};

/// What befell the replies so far, for a run's figures.
struct FaultCounts {
    int passed = 0, droppedBefore = 0, droppedAfter = 0, delayed = 0, truncated = 0, garbled = 0;
    int Total() const { return passed + droppedBefore + droppedAfter + delayed + truncated + garbled; }
};

class FaultyHttp final : public platform::Http {
  public:
    /// The reason a dropped request gives, as a client that found no connection would.
    static constexpr const char* NO_CONNECTION = "couldn't connect";
    /// The longest hold of a delayed reply, in polls (one a frame): ten seconds.
    static constexpr int LONGEST_DELAY_POLLS = 600;

    FaultyHttp(platform::Http& inner, std::uint64_t seed, FaultRates rates = {});

    /// Off passes every reply unchanged and hands out the held ones at the next poll.
    void SetFaulty(bool faulty) { faulty_ = faulty; }
    bool faulty() const { return faulty_; }
    const FaultCounts& counts() const { return counts_; }

    std::shared_ptr<platform::HttpRequest> Get(std::string url) override;
    void Poll() override;
    /// Held replies are out on the network: only the inner client's transfers count as under way.
    bool Busy() const override;
    void WaitForActivity(int milliseconds) override;

  private:
    enum class Fate { Pass, DropAfter, Delay, Truncate, Garble };
    struct Transfer {
        std::shared_ptr<platform::HttpRequest> inner, outer;
        Fate fate = Fate::Pass;
        int pollsLeft = 0;
    };

    Fate Draw();
    void Deliver(Transfer& transfer);
    double Chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

    platform::Http& inner_;
    std::mt19937_64 random_;
    FaultRates rates_;
    bool faulty_ = true;
    FaultCounts counts_;
    std::vector<Transfer> transfers_;
};

}  // namespace monkey
