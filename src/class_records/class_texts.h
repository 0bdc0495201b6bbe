// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The class page's texts, the teacher's page of the class's records. UTF-8;
// read by the site's build as well (web/tools/read_texts.mjs).
namespace class_texts {

// Reading the pupils' QR codes with the device's camera: the button, the
// video, and the line that says what happened.
inline constexpr const char *kQrCameraOpen = "カメラでQRコードを読む";
inline constexpr const char *kQrCameraClose = "カメラを止める";
inline constexpr const char *kQrCameraVideo = "カメラの映像";
inline constexpr const char *kQrCameraStarting = "カメラを準備しています…";
inline constexpr const char *kQrCameraReady = "児童のQRコードをカメラに向けてください。";
inline constexpr const char *kQrCameraStopped = "カメラを止めました。";
inline constexpr const char *kQrTaken = "読み取りました。次のQRコードをどうぞ。";
inline constexpr const char *kQrAlreadyTaken = "このQRコードは、もう読み取ってあります。";
inline constexpr const char *kQrAgain = "うまく読み取れませんでした。もう一度カメラに向けてください。";
inline constexpr const char *kQrRefused = "ソラトコのきろくのQRコードではありません。";
inline constexpr const char *kQrNoCamera = "この端末には、使えるカメラがありません。きろくはファイルからも追加できます。";
inline constexpr const char *kQrCameraRefused = "カメラを使うことが許可されていません。ブラウザの設定で、このページにカメラを許可してください。";
inline constexpr const char *kQrCameraBusy = "カメラを使えませんでした。ほかのアプリがカメラを使っていないか確かめてください。";
inline constexpr const char *kQrNoCameraInBrowser = "このブラウザでは、カメラを使えません。きろくはファイルからも追加できます。";

} // namespace class_texts
