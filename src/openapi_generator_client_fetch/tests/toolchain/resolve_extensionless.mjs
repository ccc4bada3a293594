// A module resolution hook for node: a relative import without an extension ("./utils") loads the
// ".js" file of that name, as bundlers and TypeScript's own node resolution find it. The client's
// imports carry no extension, so its ES modules run under node only with this hook.
export async function resolve(specifier, context, nextResolve) {
  try {
    return await nextResolve(specifier, context);
  } catch (error) {
    if (error.code !== "ERR_MODULE_NOT_FOUND" || !specifier.startsWith(".")) throw error;
    return nextResolve(`${specifier}.js`, context);
  }
}
