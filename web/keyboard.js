// The game window from the keyboard, as on the desktop. The keys that move
// the focus go to the core, which says where it goes (web/game_window.js
// puts it there); the keys that act go to the core as its game keys: Space
// or Enter presses what holds the focus, the menu key or Shift+F10 presses
// it with the right button, Escape is とりけし and T says the time.
import { Event, FocusKey, GameKey } from './interface.js';

const focusKeys = {
  Tab: 'tab', ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down', Home: 'home', End: 'end',
};

const gameKeys = { ' ': 'press', Enter: 'press', ContextMenu: 'pressRight', Escape: 'cancel', t: 'time', T: 'time' };

export class GameKeyboard {
  constructor(forward) {
    this.forward = forward;
  }

  // Handles a key pressed while the game window is shown; whether it did.
  keyDown(event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return false;
    let key = focusKeys[event.key];
    if (key === 'tab' && event.shiftKey) key = 'backTab';
    if (key) {
      this.forward(Event.focusKey, FocusKey.indexOf(key));
      event.preventDefault();
      return true;
    }
    let action = gameKeys[event.key];
    if (event.key === 'F10' && event.shiftKey) action = 'pressRight';
    if (!action) return false;
    // A key held down acts once.
    if (!event.repeat) this.forward(Event.gameKey, GameKey.indexOf(action));
    this.forward(Event.keyboardUsed);
    event.preventDefault();
    return true;
  }
}
