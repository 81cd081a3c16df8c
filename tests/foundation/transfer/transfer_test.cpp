/*
 * Runs downloads, form uploads and screen captures against a loopback server and checks both ends:
 * the callback's answer and the request the server recorded. Transfers finish on real time while
 * the game moves in steps, so the tests keep stepping until a callback or log entry arrives. The
 * scene's blue and red halves make a shifted capture visible in its pixels.
 */
#include "engine/render/texture.h"
#include "foundation/files/file_utils.h"
#include "foundation/foundation_test.h"
#include "foundation/transfer/loopback_server.h"
#include "foundation/transfer/screenshot_handler.h"
#include "foundation/transfer/transfer_utils.h"

using testing::HasSubstr;

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

class Transfers : public FoundationTest {
protected:
    /// The network takes real time, which stepped frames do not.
    void RunUntil(const std::function<bool()>& done) {
        // The comma operator sleeps a millisecond and then yields the condition, giving the
        // network time between steps.
        game.RunUntil([&] { return usleep(1000), done(); }, 1000);
    }

    TexturePtr Download(const std::string& url) {
        // The optional tells "not answered yet" from an answer that is null.
        std::optional<TexturePtr> answer;
        BexUtils::LoadImageWWW(mono, url, [&](TexturePtr texture) { answer = texture; });
        RunUntil([&] { return answer.has_value(); });
        return *answer;
    }

    /// A blue screen whose right half is red.
    Ref<SceneObject> scene = game.SpawnJson(R"({
        "components": {"Camera": {"Background": "#0000ff"}, "ScreenshotHandler": {"_cam": ".", "_fileSave": "/shot.png"}},
        "children": [{"name": "Red", "position": [50, 0], "components": {"SpriteRenderer": {
            "Sprite": "world/white", "Color": "#ff0000", "DrawMode": "Sliced", "Size": [100, 100]}}}]})");
    // Initialised after the scene it refers into, so the order of these members matters.
    Component& mono = scene->GetTransform();
    std::string png = Bitmap(3, 2, kRed).EncodePng();
};

TEST_F(Transfers, DownloadAPictureOrAnswerNull) {
    // The temporary server lives until the end of the full expression and so outlasts the
    // download.
    const TexturePtr picture = Download(LoopbackServer(200, png).Url());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Pixels().At(2, 1), kRed);

    // An error status or an undecodable body is final after one request. A hang-up is tried again,
    // 9 requests in all, before null is answered.
    for (const auto& [status, body, requests] :
         {std::tuple(404, png, 1u), {200, "no picture", 1u}, {0, "", 9u}}) {
        const LoopbackServer server(status, body);
        EXPECT_FALSE(Download(server.Url())) << status;
        EXPECT_EQ(server.Requests().size(), requests) << status;
    }

    BexUtils::SaveToFile(*picture, "local");
    EXPECT_EQ(Bitmap::Load(DataFolder() + "/local.png").Width(), 3);
    // The file exists, as the line above shows, but a file address is still answered with null.
    EXPECT_FALSE(Download("file://" + DataFolder() + "/local.png"));
}

TEST_F(Transfers, UploadAFormAndReportTheStatus) {
    // The seven steps are the frameCount expected in the form below.
    game.Step(7);
    for (const int status : {200, 500}) {
        const LoopbackServer server(status);
        std::optional<bool> answer;
        BexUtils::UploadToServer(mono, Texture::From(Bitmap(3, 2, kRed)), "shot", server.Url(),
                                 [&](bool ok) { answer = ok; });
        RunUntil([&] { return answer.has_value(); });
        EXPECT_EQ(answer, status == 200);
        if (status != 200) continue;
        const std::string request = server.Requests().at(0);
        EXPECT_THAT(request, HasSubstr("name=\"frameCount\"\r\n\r\n7\r\n"));
        // The file part must carry exactly the bytes of the picture's own PNG encoding, directly
        // after its headers.
        EXPECT_THAT(
            request,
            HasSubstr("name=\"fileUpload\"; filename=\"shot.png\"\r\nContent-Type: image/png\r\n\r\n" + png));
    }
    game.ExpectError("Error upload Screenshot:HTTP status 500");
}

TEST_F(Transfers, AnswerFalseWhenThereIsNothingToCapture) {
    std::optional<bool> answer;
    BexUtils::TakeScreenShotAndUpload(mono, {0, 0, 10, 10}, "shot", "http://127.0.0.1:1",
                                      [&](bool ok) { answer = ok; });
    game.Run(1.1f);
    EXPECT_EQ(answer, false);
    game.ExpectError("TakeScreenShotToTexture ERROR ");
}

TEST_F(Transfers, CaptureTheRightPixels) {
    // The pixel checks need real rendering, so the test is skipped where pictures cannot be
    // enabled.
    if (!game.EnablePictures()) GTEST_SKIP();
    const LoopbackServer server(200);
    // The width of 100.7 is cut to 100 whole pixels, as the size check below shows.
    BexUtils::TakeScreenShotAndUpload(mono, {490, 900, 100.7f, 20}, "shot", server.Url(),
                                      [](bool ok) { EXPECT_TRUE(ok); });
    int captures = 0;
    const auto handler = scene->GetComponent<ScreenshotHandler>();
    handler->Callback = [&](TexturePtr) { ++captures; };
    handler->TakeScreenshot(8, 8);
    // Replaces the request just before it: one capture arrives, and the file is 100 by 20, not 8
    // by 8.
    handler->TakeScreenshot(100, 20);
    RunUntil([&] { return game.CountLogged(LogLevel::Info, "Upload image result") > 0; });
    EXPECT_EQ(captures, 1);

    const std::string request = server.Requests().at(0);
    // Cuts the uploaded picture out of the form at the PNG signature; the form's closing boundary
    // is still behind it.
    for (const Bitmap& picture : {Bitmap::Decode(request.substr(request.find("\x89PNG"))).value(),
                                  Bitmap::Load(DataFolder() + "/shot.png")}) {
        EXPECT_EQ(picture.Size(), Vec2Int(100, 20));
        // The colours meet at screen x 540, which is 50 pixels into a capture starting at 490.
        // Columns 45 and 55 lie on either side.
        EXPECT_EQ(picture.At(45, 10), kBlue);
        EXPECT_EQ(picture.At(55, 10), kRed);
    }
}

}  // namespace
