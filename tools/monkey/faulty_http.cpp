/*
 * Passes requests to another web client and hands its replies on with faults drawn from a seed.
 * Get pairs the caller's outer request with an inner one and draws its fate at once; Poll drives
 * the inner client and has Deliver copy each finished reply across when its hold is over. Get and
 * Deliver draw from one generator, so a seed repeats a run only if calls and replies come in the
 * same order.
 */
#include "tools/monkey/faulty_http.h"

#include <algorithm>

namespace monkey {

FaultyHttp::FaultyHttp(platform::Http& inner, std::uint64_t seed, FaultRates rates)
    : inner_(inner), random_(seed), rates_(rates) {}

// One roll is walked through the shares. With the default rates, 0.10 is not below 0.04, which
// leaves 0.06; that is below 0.15, so the reply is delayed. Rolls from 0.29 up pass.
FaultyHttp::Fate FaultyHttp::Draw() {
    double roll = Chance();
    const std::pair<double, Fate> shares[] = {{rates_.dropAfter, Fate::DropAfter},
                                              {rates_.delay, Fate::Delay},
                                              {rates_.truncate, Fate::Truncate},
                                              {rates_.garble, Fate::Garble}};
    for (const auto& [share, fate] : shares) {
        if (roll < share) return fate;
        roll -= share;
    }
    return Fate::Pass;
}

std::shared_ptr<platform::HttpRequest> FaultyHttp::Get(std::string url) {
    auto outer = std::make_shared<platform::HttpRequest>();
    // This has a roll of its own, so the other shares apply to the requests that get past it: by
    // default 0.96 times 0.15, or 0.144, are delayed.
    if (faulty_ && Chance() < rates_.dropBefore) {
        ++counts_.droppedBefore;
        outer->Fail(NO_CONNECTION);
        return outer;
    }
    Transfer transfer{inner_.Get(std::move(url)), outer, faulty_ ? Draw() : Fate::Pass, 0};
    if (transfer.fate == Fate::Delay) transfer.pollsLeft = 1 + Below(LONGEST_DELAY_POLLS);
    // A refused address is answered at once; it is handed on at the next poll like any other reply.
    transfers_.push_back(std::move(transfer));
    return outer;
}

void FaultyHttp::Deliver(Transfer& transfer) {
    const platform::HttpRequest& from = *transfer.inner;
    platform::HttpRequest& to = *transfer.outer;
    // The switch is read again here, so turning faults off also spares replies whose fate was
    // already drawn.
    Fate fate = faulty_ ? transfer.fate : Fate::Pass;
    // Only a reply with a body can be cut or garbled.
    if ((fate == Fate::Truncate || fate == Fate::Garble) && from.text.empty() && from.bytes.empty()) fate = Fate::Pass;
    if (fate == Fate::DropAfter) {
        ++counts_.droppedAfter;
        to.Fail(NO_CONNECTION);
        return;
    }
    to.status = from.status;
    to.error = from.error;
    to.text = from.text;
    to.bytes = from.bytes;
    switch (fate) {
        case Fate::Truncate: {
            ++counts_.truncated;
            // Keeps 0 to 99 bytes of a 100-byte body, so the longer body always loses something.
            // The check for empty bodies above also keeps Below from getting a bound of 0.
            const std::size_t keep =
                static_cast<std::size_t>(Below(static_cast<int>(std::max(to.text.size(), to.bytes.size()))));
            if (to.text.size() > keep) to.text.resize(keep);
            if (to.bytes.size() > keep) to.bytes.resize(keep);
            break;
        }
        case Fate::Garble: {
            ++counts_.garbled;
            // A few bytes become arbitrary ones, in the text and the same places of the bytes.
            const int flips = 1 + Below(8);
            const std::size_t size = std::max(to.text.size(), to.bytes.size());
            for (int i = 0; i < flips; ++i) {
                // Places may repeat and a new value may equal the old one, so fewer bytes than the
                // count may change.
                const std::size_t at = static_cast<std::size_t>(Below(static_cast<int>(size)));
                const auto value = static_cast<std::uint8_t>(Below(256));
                if (at < to.text.size()) to.text[at] = static_cast<char>(value);
                if (at < to.bytes.size()) to.bytes[at] = value;
            }
            break;
        }
        case Fate::Delay:
            ++counts_.delayed;
            break;
        default:
            ++counts_.passed;
            break;
    }
    // Finishing comes last, so that the caller finds a done request with its reply complete.
    to.Finish();
}

void FaultyHttp::Poll() {
    inner_.Poll();
    // Replies are handed on in the order they were asked for, but for those still held back.
    std::vector<Transfer> kept;
    for (Transfer& transfer : transfers_) {
        if (!transfer.inner->IsDone()) {
            kept.push_back(std::move(transfer));
            continue;
        }
        // The hold starts once the inner reply is there: with pollsLeft at 1, the poll that finds
        // it done keeps it and the next one delivers it.
        if (faulty_ && transfer.pollsLeft > 0) {
            --transfer.pollsLeft;
            kept.push_back(std::move(transfer));
            continue;
        }
        Deliver(transfer);
    }
    transfers_ = std::move(kept);
}

bool FaultyHttp::Busy() const {
    return inner_.Busy();
}

void FaultyHttp::WaitForActivity(int milliseconds) {
    inner_.WaitForActivity(milliseconds);
}

}  // namespace monkey
