// The game window from the keyboard, as on the desktop. The keys that move
// the focus go to the core, which says where it goes (web/game_window.js
// puts it there); Space or Enter is a left press on what holds it, the menu
// key or Shift+F10 a right one, both acted on by the core; Escape is とりけし.
import { Event, FocusKey } from './interface.js';

const focusKeys = {
  Tab: 'tab', ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down', Home: 'home', End: 'end',
};

export class GameKeyboard {
  constructor(forward) {
    this.forward = forward;
  }

  // Handles a key pressed while the game window is shown; whether it did.
  keyDown(event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return false;
    let key = focusKeys[event.key];
    if (key === 'tab' && event.shiftKey) key = 'backTab';
    // A key held down presses once.
    const press = (button) => {
      if (!event.repeat) this.forward(Event.focusPressed, 0, button);
    };
    if (key) {
      this.forward(Event.focusKey, FocusKey.indexOf(key));
    } else {
      switch (event.key) {
        case ' ':
        case 'Enter': press(1); break;
        case 'ContextMenu': press(2); break;
        case 'F10':
          if (!event.shiftKey) return false;
          press(2);
          break;
        case 'Escape':
          if (!event.repeat) this.forward(Event.label1Click);
          break;
        default: return false;
      }
      this.forward(Event.keyboardUsed);
    }
    event.preventDefault();
    return true;
  }
}
