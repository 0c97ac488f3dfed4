#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class StatusBarStyle { standard, lightTransparent };
// Android only; other platforms keep the request and do nothing with it.
enum class AndroidSystemBarMode { standard, lowProfile, immersiveSticky };
enum class TrackingStatus { undetermined, restricted, denied, authorized };
enum class StorePopup { rating, storePage };

struct StoreRequest {
    StorePopup popup = StorePopup::rating;
    std::string androidPackageName;
    std::string iOSAppId;
};

// The small system requests of the app: activity indicator, store pop-ups, addresses opened
// outside the app, status and system bars, tracking consent and app exit. The model records
// what was asked; the host carries it out (hosts compare revision() per frame and read
// storeRequests() and openedUrls() past the entries they have already handled).
class SystemUi {
  public:
    void setActivityIndicator(bool on);
    bool activityIndicator() const { return activityIndicator_; }

    void showStorePopup(StoreRequest request);
    const std::vector<StoreRequest>& storeRequests() const { return storeRequests_; }

    // Opens an address in the system browser or the app that handles it; true once asked.
    bool openUrl(std::string address);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    void setStatusBar(StatusBarStyle style);
    StatusBarStyle statusBar() const { return statusBar_; }
    void setAndroidSystemBarMode(AndroidSystemBarMode mode);
    AndroidSystemBarMode androidSystemBarMode() const { return systemBarMode_; }

    TrackingStatus trackingStatus() const { return trackingStatus_; }
    // Asks the system for its consent prompt; the host answers with setTrackingStatus.
    void requestTrackingConsent();
    int trackingRequests() const { return trackingRequests_; }
    void setTrackingStatus(TrackingStatus status); // host side

    // The app asks to end; the host quits (after its own exit event).
    void exitApp();
    bool exitRequested() const { return exitRequested_; }

    std::uint64_t revision() const { return revision_; }

  private:
    bool activityIndicator_ = false;
    std::vector<StoreRequest> storeRequests_;
    std::vector<std::string> openedUrls_;
    StatusBarStyle statusBar_ = StatusBarStyle::standard;
    AndroidSystemBarMode systemBarMode_ = AndroidSystemBarMode::standard;
    TrackingStatus trackingStatus_ = TrackingStatus::undetermined;
    int trackingRequests_ = 0;
    bool exitRequested_ = false;
    std::uint64_t revision_ = 0;
};

} // namespace engine
