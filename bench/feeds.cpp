/*
 * Brings the app to its feed and lengthens the list with copies of cards already there, so that a
 * measure can choose how many it holds. `openFeed` comes first.
 */
#include "feeds.h"

#include <stdexcept>

#include "measures.h"

namespace bench {

yumo::head::HeadVGroup& openFeed(test::Driver& app) {
    app.start(kScreen);
    test::logIn(app);
    app.tap("动态");
    auto& feed = app.find<yumo::head::HeadVGroup>();
    if (feed.dataProvider().isEmpty()) throw std::runtime_error("the feed is empty");
    return feed;
}

void addCopy(yumo::head::HeadVGroup& feed, const kelo::ArrayList& shown, int card, int id) {
    // Wraps round the records: with 3 shown, card 7 copies record 1. The new id goes to the copy
    // alone.
    const platform::Record copy = shown.getItemAt(card % shown.length()).toRecord().shallowCopy();
    copy.set("id", id);
    feed.createHeadItem(copy);
}

void growTo(test::Driver& app, yumo::head::HeadVGroup& feed, int count) {
    const kelo::ArrayList shown = feed.dataProvider();
    for (int card = shown.length(); card < count; ++card) addCopy(feed, shown, card, 100000 + card);
    app.settle();
}

double residentMemory() {
    return processStatus("VmRSS");
}

}  // namespace bench
