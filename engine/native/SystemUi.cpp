/*
 * Every call stores a value, appends to a list or counts a request, then raises revision_, so a
 * host comparing revisions also notices a repeat with the same value.
 */
#include "engine/native/SystemUi.h"

namespace engine {

void SystemUi::setActivityIndicator(bool on) {
    activityIndicator_ = on;
    ++revision_;
}

void SystemUi::showStorePopup(StoreRequest request) {
    storeRequests_.push_back(std::move(request));
    ++revision_;
}

// True means only that the address was recorded; the list is never trimmed here.
bool SystemUi::openUrl(std::string address) {
    openedUrls_.push_back(std::move(address));
    ++revision_;
    return true;
}

void SystemUi::setStatusBar(StatusBarStyle style) {
    statusBar_ = style;
    ++revision_;
}

void SystemUi::setAndroidSystemBarMode(AndroidSystemBarMode mode) {
    systemBarMode_ = mode;
    ++revision_;
}

void SystemUi::requestTrackingConsent() {
    ++trackingRequests_;
    ++revision_;
}

void SystemUi::setTrackingStatus(TrackingStatus status) {
    trackingStatus_ = status;
    ++revision_;
}

void SystemUi::exitApp() {
    exitRequested_ = true;
    ++revision_;
}

} // namespace engine
