# Sourced by the scripts that run generated Express servers.

# What `node --require` loads before a generated server to keep it on the loopback interface.
loopback_hook=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/loopback.js

# A TCP port free on the loopback interface at the time of asking.
free_port() {
  timeout 10 node -e "const s = require('net').createServer();
s.listen(0, '127.0.0.1', () => { console.log(s.address().port); s.close(); });"
}
