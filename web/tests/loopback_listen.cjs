// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded (node -r) into the Learning Record Store of the tests, which
// listens on every interface at the port it is told: here it listens on
// loopback only, at a port the system gives, and tells its parent which.
const net = require('node:net');

const listen = net.Server.prototype.listen;
net.Server.prototype.listen = function listenOnLoopback(...given) {
  const listening = given.find((argument) => typeof argument === 'function');
  this.once('listening', () => process.send?.({ listening: this.address().port }));
  return listen.call(this, 0, '127.0.0.1', listening);
};
