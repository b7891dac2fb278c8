# Bash completion for sorvan-cli: its commands and options, port numbers, file names, and after
# "send" (and "export --config") the names of the frames in the configuration given with --config.
#
#   source tools/completion/sorvan-cli.bash
#
# The commands and options come from the sorvan-cli being completed ("sorvan-cli
# --completion-words", "sorvan-cli COMMAND --completion-words"), so a command added to the
# program is completed as soon as it is built. Frame names come from "sorvan-cli list
# --frame-names FILE". Both are matched and quoted here, never evaluated.

# A typed "~/" is matched as text and expanded by hand, since words on the line are not expanded.
# shellcheck disable=SC2088

# Values whose option or argument names a file: left to bash's file name completion.
_sorvan_cli_file_values=" FILE PATH SCRIPT IN OUT DIR "

# The value given to --config on the line so far ("--config FILE" or "--config=FILE").
_sorvan_cli_config() {
  local i word config=
  for ((i = 2; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    if [[ $word == --config ]]; then
      config=${COMP_WORDS[i + 1]}
      [[ $config == = ]] && config=${COMP_WORDS[i + 2]}
    elif [[ $word == --config=?* ]]; then
      config=${word#--config=}
    fi
  done
  [[ $config == "~/"* ]] && config=$HOME/${config#"~/"}
  printf '%s' "$config"
}

_sorvan_cli_frame_names() {
  local tool=$1 typed=$2 config name
  config=$(_sorvan_cli_config)
  [[ -n $config && -r $config ]] || return
  typed=${typed//\\/}
  while IFS= read -r name; do
    [[ $name == "$typed"* ]] && COMPREPLY+=("$(printf '%q' "$name")")
  done < <("$tool" list --frame-names -- "$config" 2>/dev/null)
}

# Whether the line `wanted` is among the declared words.
_sorvan_cli_declared() {
  local wanted=$1 line
  shift
  for line in "$@"; do
    [[ $line == "$wanted" ]] && return 0
  done
  return 1
}

# Offers the words of `kinds` (command, flag, option) among the declared words that start
# with `cur`.
_sorvan_cli_offer() {
  local cur=$1 kinds=$2 line kind word value
  shift 2
  for line in "$@"; do
    read -r kind word value <<<"$line"
    [[ " $kinds " == *" $kind "* && $word == "$cur"* ]] && COMPREPLY+=("$word")
  done
}

# Completes the value of the option `option`: port numbers, a file, or nothing (a value to type).
# Fails when `option` takes no value.
_sorvan_cli_value() {
  local option=$1 cur=$2 line kind word value
  shift 2
  for line in "$@"; do
    read -r kind word value <<<"$line"
    [[ $kind == option && $word == "$option" ]] || continue
    if [[ $option == --port ]]; then
      mapfile -t COMPREPLY < <(compgen -W "1 2 3 4 5 6 7 8 9 10 11 12" -- "$cur")
    elif [[ $_sorvan_cli_file_values != *" $value "* ]]; then
      compopt +o default 2>/dev/null
    fi
    return 0
  done
  return 1
}

# Completes an argument: frame names after send, files where the command reads one, else
# nothing (a text to type).
_sorvan_cli_argument() {
  local tool=$1 command=$2 cur=$3 line kind word value
  shift 3
  if [[ $command == send || ($command == export && -n $(_sorvan_cli_config)) ]]; then
    compopt +o default 2>/dev/null
    _sorvan_cli_frame_names "$tool" "$cur"
    return
  fi
  for line in "$@"; do
    read -r kind word value <<<"$line"
    [[ $kind == argument && $_sorvan_cli_file_values == *" $word "* ]] && return
  done
  compopt +o default 2>/dev/null
}

_sorvan_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  local tool=${COMP_WORDS[0]} command=${COMP_WORDS[1]}
  local -a program_words command_words
  COMPREPLY=()
  [[ $tool == "~/"* ]] && tool=$HOME/${tool#"~/"}
  # Bash splits "--port=3" at '=': the value's option is then two words back.
  if [[ $cur == = ]]; then
    cur=
  elif [[ $prev == = ]]; then
    prev=${COMP_WORDS[COMP_CWORD - 2]}
  fi
  mapfile -t program_words < <("$tool" --completion-words 2>/dev/null)
  if ((COMP_CWORD == 1)); then
    _sorvan_cli_offer "$cur" "command flag option" "${program_words[@]}"
    return
  fi
  # Only a command the program declares is asked for its words.
  _sorvan_cli_declared "command $command" "${program_words[@]}" || return
  mapfile -t command_words < <("$tool" "$command" --completion-words 2>/dev/null)
  _sorvan_cli_value "$prev" "$cur" "${command_words[@]}" && return
  if [[ $cur == -* ]]; then
    _sorvan_cli_offer "$cur" "flag option" "${command_words[@]}"
  else
    _sorvan_cli_argument "$tool" "$command" "$cur" "${command_words[@]}"
  fi
}

complete -o default -F _sorvan_cli sorvan-cli
