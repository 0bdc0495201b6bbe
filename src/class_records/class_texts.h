// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The class page's texts, for the teacher. UTF-8; read by the site's build
// as well (web/tools/read_texts.mjs).
namespace class_texts {

// Sending the class's statements to a Learning Record Store (LRS).
inline constexpr const char *kLrsTitle = "LRS（学習記録ストア）に送る";
inline constexpr const char *kLrsEndpoint = "LRSのアドレス（xAPIのエンドポイント）";
inline constexpr const char *kLrsEndpointExample = "https://lrs.example.jp/data/xAPI";
inline constexpr const char *kLrsKey = "キー";
inline constexpr const char *kLrsSecret = "シークレット";
inline constexpr const char *kLrsKeptNote = "キーとシークレットは、このページを開いている間だけ使います。どこにも残しません。";
inline constexpr const char *kLrsSend = "クラスのステートメントをLRSに送る";
inline constexpr const char *kLrsBadEndpoint = "アドレスには、https:// か http:// で始まるxAPIのエンドポイントを入れてください。";
inline constexpr const char *kLrsNoKey = "キーとシークレットを入れてください。";
inline constexpr const char *kLrsNothing = "送るステートメントがありません。";
inline constexpr const char *kLrsAllSentBefore = "どのステートメントも、もう送ってあります。";
// "<done>" and "<total>" between the pieces.
inline constexpr const char *kLrsProgressHead = "送っています… ";
inline constexpr const char *kLrsProgressOf = "件のうち ";
inline constexpr const char *kLrsProgressTail = "件";
inline constexpr const char *kLrsDone = "送り終わりました。";
inline constexpr const char *kLrsCount = "件";
inline constexpr const char *kLrsTaken = "LRSが受け取ったもの：";
inline constexpr const char *kLrsHeld = "そのうち、LRSにもうあったもの：";
inline constexpr const char *kLrsSkipped = "前に送ってあったので送らなかったもの：";
inline constexpr const char *kLrsRefused = "LRSが受け取らなかったもの：";
inline constexpr const char *kLrsRefusedList = "LRSが受け取らなかったステートメント";
inline constexpr const char *kLrsNotStatement = "ステートメントとして読めません。";
inline constexpr const char *kLrsStoreSays = "LRSからのメッセージ：";
inline constexpr const char *kLrsStoppedNetwork = "LRSにつながらないため、途中で止まりました。アドレスとネットワークを確かめて、もう一度送ってください。";
inline constexpr const char *kLrsStoppedKey = "キーかシークレットがちがうため、LRSが受け付けませんでした。";
inline constexpr const char *kLrsStoppedAddress = "このアドレスにLRSが見つかりません。アドレスを確かめてください。";
inline constexpr const char *kLrsStoppedStore = "LRSがエラーを返したため、途中で止まりました。しばらくしてから、もう一度送ってください。";
inline constexpr const char *kLrsStoppedAnswer = "LRSの答えに、受け取ったと書かれていないステートメントがあったため、止まりました。";
inline constexpr const char *kLrsRestLater = "受け取られなかったものは、もう一度送ると送られます。同じステートメントが二つになることはありません。";
inline constexpr const char *kLrsNotMarked = "送ったことを、このブラウザに書きとめられませんでした。もう一度送っても、同じステートメントが二つになることはありません。";

} // namespace class_texts
