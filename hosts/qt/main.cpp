// The program: wires the engine, the app and the Qt host together, as a window or headless.

#include "app/AppState.h"
#include "app/config.h"
#include "app/lib/convertCommand.h"
#include "app/startup/view/startUp.h"
#include "app/view/AppContext.h"
#include "engine/Files.h"
#include "engine/KeyStore.h"
#include "engine/Runtime.h"
#include "engine/TableStore.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/http/HttpOnLoop.h"
#include "engine/time/Clock.h"
#include "hosts/qt/FrameDriver.h"
#include "hosts/qt/NativeStandIns.h"
#include "hosts/qt/NativeWidgets.h"
#include "hosts/qt/Options.h"
#include "hosts/qt/QtHost.h"
#include "hosts/qt/Renderer.h"
#include "hosts/qt/ScriptRunner.h"
#include "hosts/qt/Showcase.h"
#include "hosts/qt/Window.h"
#include "hosts/qt/WindowInput.h"
#include "hosts/test/NativeSim.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QStandardPaths>
#include <QtTest/qtestsystem.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// What the program starts once everything is wired: the app, or the engine's showcase.
void startApp(app::AppContext& context, bool showcase) {
    if (!showcase) {
        app::startUp(context);
        return;
    }
    // gotoScene names the scene, so it has to be defined by then.
    qthost::defineShowcase(context.runtime);
    context.runtime.scenes().gotoScene(qthost::kShowcaseScene);
}

// Everything one run shares; members are made in order and outlive the loop.
struct Program {
    // `clock` is not owned: the caller declares it ahead of the Program, so that it is destroyed
    // after the runtime that was given it. `state` and `config` are absent from this list and
    // start with their defaults; configure() fills in the run's values afterwards.
    Program(const qthost::Options& options, const std::filesystem::path& documentsRoot, engine::Clock& clock)
        : host(engine::ResourceFolder(options.resources), options.platform, options.width, options.height),
          runtime(host, clock, console), documents(documentsRoot), keys(documents), tables(documents),
          resources(options.resources), http(documents), httpOnLoop(runtime.loop(), http),
          renderer(host), context{runtime, documents, keys, tables, resources, http, state, config} {}

    // The order below matters, since C++ builds members as declared and destroys them in reverse.
    // The runtime is given the console and the host, so both come first; the keys, the tables and
    // the HTTP client need the documents folder; httpOnLoop needs the runtime's loop and the
    // client; the context needs nearly all of them and stays last.
    engine::Console console;
    qthost::QtHost host;
    engine::Runtime runtime;
    engine::DocumentsFolder documents;
    engine::KeyStore keys;
    engine::TableStore tables;
    engine::ResourceFolder resources;
    engine::CurlHttpClient http;
    engine::HttpOnLoop httpOnLoop;
    qthost::Renderer renderer;
    app::AppConfig config;
    app::AppState state;
    app::AppContext context;
};

// Size and frame rate come from the app's own content settings, so the parser and the usage text
// start from the same values as the app. configure() later writes the chosen ones back into the
// config.
qthost::Options defaultOptions() {
    const app::ContentSettings content;
    qthost::Options defaults;
    defaults.resources = VELTRANO_RESOURCE_DIR;
    defaults.width = content.windowWidth;
    defaults.height = content.windowHeight;
    defaults.framesPerSecond = content.framesPerSecond;
    return defaults;
}

// Call it once the application object exists and has its name: Qt builds the default data path
// from that name. A folder given in the options wins over it.
std::optional<std::filesystem::path> documentsFolder(const qthost::Options& options) {
    std::filesystem::path root =
        options.documents
            ? *options.documents
            : std::filesystem::path(
                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    // With an error_code neither call throws on a file system error. The result of the creation is
    // not looked at, because the check after it decides: a folder that was already there is as
    // good as a new one, while a plain file of that name ends in nullopt.
    std::error_code error;
    std::filesystem::create_directories(root, error);
    if (!std::filesystem::is_directory(root, error)) {
        std::cerr << "veltrano: cannot use the documents folder " << root << "\n";
        return std::nullopt;
    }
    return root;
}

// Runs after the Program is built and before startApp(), so that the app starts with these values.
// Without a bank server in the options the config keeps its own address.
void configure(Program& program, const qthost::Options& options) {
    if (options.bankServer) {
        program.config.addresses.bankServer = *options.bankServer;
    }
    program.config.content.windowWidth = options.width;
    program.config.content.windowHeight = options.height;
    program.config.content.framesPerSecond = options.framesPerSecond;
}

// Without a script in the options this returns a stream that was never opened, not nullopt;
// nullopt means a script that could not be read. Callers therefore test the optional, not the
// stream.
std::optional<std::ifstream> openScript(const qthost::Options& options) {
    std::ifstream script;
    if (options.script) {
        script.open(*options.script);
        if (!script) {
            std::cerr << "veltrano: cannot read the script " << *options.script << "\n";
            return std::nullopt;
        }
    }
    if (options.shots) {
        std::error_code error;
        std::filesystem::create_directories(*options.shots, error);
    }
    return script;
}

// The result becomes the exit status of the program. A headless run gets here without a script
// too, with an unopened stream that has nothing to read.
int play(qthost::ScriptRunner& runner, std::ifstream& script, const qthost::Options& options) {
    return runner.run(script, options.script ? options.script->string() : "(no script)",
                      [](const std::string& problem) { std::cerr << "veltrano: " << problem << "\n"; });
}

int runWindow(int argc, char** argv, const qthost::Options& options) {
    qthost::prepareNativeWidgets();
    // QApplication keeps a reference to argc, so it must be a variable that lives as long as the
    // application; this parameter does.
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName("veltrano");
    const auto documents = documentsFolder(options);
    auto script = openScript(options);
    // Both were tried before this check, so one run can report both problems.
    if (!documents || !script) {
        return 1;
    }
    engine::RealClock clock;
    Program program(options, *documents, clock);
    configure(program, options);

    qthost::Window window(program.runtime, program.host, program.renderer);
    window.setWindowTitle("Veltrano");
    // Controls and driver need each other: the controls wake the driver, the driver's frames sync
    // the controls. The empty pointer comes first so that the frame callback can capture it, and
    // the callback checks it because it is filled only after the driver exists.
    std::unique_ptr<qthost::NativeWidgets> controls;
    qthost::FrameDriver driver(program.runtime.loop(), program.http, options.framesPerSecond, [&] {
        if (controls) {
            controls->sync();
        }
        window.update();
    });
    controls = std::make_unique<qthost::NativeWidgets>(program.runtime, window, program.resources,
                                                       [&driver] { driver.wake(); });
    window.setOnInput([&driver] { driver.wake(); });
    // A script plays in the window as a user would: real mouse and keys, real time.
    std::optional<qthost::ScriptRunner> runner;
    if (options.script) {
        qthost::ScriptRunner::Settings settings;
        settings.shots = options.shots;
        settings.frame = [&window] { return window.grab().toImage(); };
        settings.input = std::make_shared<qthost::WindowInput>(program.runtime, window, *controls, driver);
        runner.emplace(program.runtime, program.http, std::move(settings));
    }
    startApp(program.context, options.showcase);
    window.show();
    int status = 0;
    // Without a script the user works the window until Qt's loop is quit. A script first waits for
    // the window to be exposed, since its mouse and keys go to a real window; if that does not
    // happen in time, the run ends with status 1.
    if (!runner) {
        status = application.exec();
    } else if (!QTest::qWaitForWindowExposed(&window)) {
        std::cerr << "veltrano: the window did not appear\n";
        status = 1;
    } else {
        status = play(*runner, *script, options);
    }
    // The app hears of the exit while the program still exists, and the loop then runs whatever
    // the listeners queued; after the return nothing would run it.
    program.runtime.appEvents().dispatchSystem({"applicationExit"});
    program.runtime.loop().runUntilIdle();
    return status;
}

int runHeadless(int argc, char** argv, const qthost::Options& options) {
    // Has to be set before the application object is made, which is when Qt picks its platform
    // plugin. It replaces a value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName("veltrano");
    const auto documents = documentsFolder(options);
    auto script = openScript(options);
    if (!documents || !script) {
        return 1;
    }
    engine::VirtualClock clock;
    Program program(options, *documents, clock);
    configure(program, options);

    // Web views, clipboard and sounds answer as in tests; alerts and text input are the
    // engine's own models, which the Driver works.
    testhost::NativeSim native(program.runtime);
    qthost::ScriptRunner::Settings settings;
    settings.shots = options.shots;
    const QSize pixels(options.width, options.height);
    settings.frame = [&program, pixels] {
        QImage frame = program.renderer.renderImage(program.runtime.display(), pixels);
        {
            // The block ends the painter before the image is returned; a QPainter must not still
            // be active on an image that is handed on.
            QPainter painter(&frame);
            qthost::paintNativeStandIns(painter, program.runtime, pixels);
        }
        return frame;
    };
    qthost::ScriptRunner runner(program.runtime, program.http, std::move(settings));
    startApp(program.context, options.showcase);
    const int status = play(runner, *script, options);
    program.runtime.appEvents().dispatchSystem({"applicationExit"});
    program.runtime.loop().runUntilIdle();
    return status;
}

} // namespace

// Exit status: 2 for options that cannot be read, 0 after the help, 1 when a run cannot be set up,
// otherwise what the command or the run gives. The convert command branches off before options are
// parsed or Qt starts: for `convert a b` it receives a and b.
int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "convert") {
        return app::convertCommand(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    }
    const qthost::Options defaults = defaultOptions();
    const auto parsed = qthost::parseOptions(std::vector<std::string>(argv + 1, argv + argc), defaults);
    if (!parsed.options) {
        std::cerr << "veltrano: " << parsed.error << "\n" << qthost::usageText(defaults);
        return 2;
    }
    const qthost::Options& options = *parsed.options;
    if (options.help) {
        std::cout << qthost::usageText(defaults);
        return 0;
    }
    // Qt would take options such as --platform for itself; ours are read, so it sees only the name.
    int qtArgc = 1;
    return options.headless ? runHeadless(qtArgc, argv, options) : runWindow(qtArgc, argv, options);
}
