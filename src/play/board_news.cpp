/*
 * Queues board notes in the play state, oldest first.
 */
#include "play/board_news.h"

#include "play/play_state.h"

namespace vesk {

void TellNews(PlayGame& g, const BoardNews& news) {
    std::vector<BoardNews>& all = g.play.News;
    // Erased before the push, so the list never outgrows MaxBoardNews here.
    if (all.size() >= MaxBoardNews) all.erase(all.begin());
    all.push_back(news);
}

}  // namespace vesk
