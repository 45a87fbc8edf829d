// One WebKitGTK view on a lasting profile, as a browser such as Epiphany
// keeps one, its HTTP cache with it: WebKitWebDriver's browser runs an
// ephemeral session, which keeps none. It opens the address, runs the given
// script's body as an async function once the page has loaded, and exits 0
// if that returned true.
//
// Usage: webkit_view URL PROFILE_FOLDER SCRIPT_BODY
//
// Debian's webkit2gtk-driver brings the library but not its headers: the
// few functions used are declared here as the library exports them.
#include <stdio.h>

typedef void* pointer;
typedef void (*ready_callback)(pointer source, pointer result, pointer data);
typedef struct {
  unsigned domain;
  int code;
  char* message;
} error_report;

extern void gtk_init(int* argc, char*** argv);
extern pointer gtk_window_new(int type);
extern void gtk_window_set_default_size(pointer window, int width, int height);
extern void gtk_container_add(pointer container, pointer widget);
extern void gtk_widget_show_all(pointer widget);
extern void gtk_main(void);
extern void gtk_main_quit(void);
extern unsigned long g_signal_connect_data(pointer instance, const char* signal, void (*handler)(void), pointer data,
                                           pointer destroy, int flags);
extern pointer webkit_website_data_manager_new(const char* first_property, ...);
extern pointer webkit_web_context_new_with_website_data_manager(pointer manager);
extern pointer webkit_web_view_new_with_context(pointer context);
extern void webkit_web_view_load_uri(pointer view, const char* uri);
extern void webkit_web_view_call_async_javascript_function(pointer view, const char* body, long length,
                                                           pointer arguments, const char* world, const char* source,
                                                           pointer cancellable, ready_callback callback, pointer data);
extern pointer webkit_web_view_call_async_javascript_function_finish(pointer view, pointer result,
                                                                     error_report** error);
extern int jsc_value_to_boolean(pointer value);

enum { load_finished = 3 };
static const char* script;
static int status = 1;

static void finished(pointer view, pointer result, pointer data) {
  (void)data;
  error_report* error = NULL;
  pointer value = webkit_web_view_call_async_javascript_function_finish(view, result, &error);
  status = value && jsc_value_to_boolean(value) ? 0 : 1;
  if (error) fprintf(stderr, "the script failed: %s\n", error->message);
  gtk_main_quit();
}

static void load_changed(pointer view, int event, pointer data) {
  (void)data;
  if (event == load_finished)
    webkit_web_view_call_async_javascript_function(view, script, -1, NULL, NULL, NULL, NULL, finished, NULL);
}

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: webkit_view URL PROFILE_FOLDER SCRIPT_BODY\n");
    return 2;
  }
  gtk_init(&argc, &argv);
  script = argv[3];
  pointer manager =
      webkit_website_data_manager_new("base-data-directory", argv[2], "base-cache-directory", argv[2], NULL);
  pointer view = webkit_web_view_new_with_context(webkit_web_context_new_with_website_data_manager(manager));
  g_signal_connect_data(view, "load-changed", (void (*)(void))load_changed, NULL, NULL, 0);
  pointer window = gtk_window_new(0);
  gtk_window_set_default_size(window, 1024, 768);
  gtk_container_add(window, view);
  gtk_widget_show_all(window);
  webkit_web_view_load_uri(view, argv[1]);
  gtk_main();
  return status;
}
