#pragma once

#include "platform/answers.hpp"

namespace desktop {

/// How a stand-in treats what it is asked.
enum class Conduct {
    Work,
    /// Answers with an error.
    Fail,
    /// Answers as if the player had said no.
    Refuse,
    /// Does nothing and never answers.
    Stall,
};

/// What the stand-ins for phone services share: they answer on a later frame, and can be made to misbehave.
class StandIn {
public:
    Conduct conduct = Conduct::Work;

protected:
    explicit StandIn(platform::AnswerQueue& answers) : answers(answers) {}
    ~StandIn() = default;

    template <class... Results, class... Values>
    void Reply(platform::Answer<Results...> answer, Values... values) {
        if (conduct != Conduct::Stall) answers.Post(std::move(answer), std::move(values)...);
    }

private:
    platform::AnswerQueue& answers;
};

}  // namespace desktop
