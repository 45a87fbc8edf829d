// The game window from the keyboard, as on the desktop. The keys that move
// the focus go to the core, which says where it goes (web/game_window.js
// puts it there); Space or Enter is a left press on what holds it, the menu
// key or Shift+F10 a right one, Escape is とりけし.
import { Event, FocusKey } from './interface.js';

const focusKeys = {
  Tab: 'tab', ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down', Home: 'home', End: 'end',
};

export class GameKeyboard {
  constructor(core, forward, { cardPressed, label1Clicked, lblmotoClicked }) {
    this.core = core;
    this.forward = forward;
    this.cardPressed = cardPressed;
    this.label1Clicked = label1Clicked;
    this.lblmotoClicked = lblmotoClicked;
  }

  // Handles a key pressed while the game window is shown; whether it did.
  keyDown(event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return false;
    let key = focusKeys[event.key];
    if (key === 'tab' && event.shiftKey) key = 'backTab';
    const press = (button) => {
      // A key held down presses once.
      if (event.repeat) return;
      const { holder, card } = this.core.scene.focus;
      if (holder === 'card') this.cardPressed(card, button);
      else if (button === 1 && holder === 'label1') this.label1Clicked();
      else if (button === 1 && holder === 'lblmoto') this.lblmotoClicked();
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
          if (!event.repeat) this.label1Clicked();
          break;
        default: return false;
      }
      this.forward(Event.keyboardUsed);
    }
    event.preventDefault();
    return true;
  }
}
