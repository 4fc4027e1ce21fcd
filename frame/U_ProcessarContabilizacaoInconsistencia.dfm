inherited F_ProcessarContabilizacaoInconsistencia: TF_ProcessarContabilizacaoInconsistencia
  Width = 800
  Height = 450
  Caption = 'Inconsistências Contábeis'
  object Q_Inconsistencia: TQuery
    DatabaseName = 'Data_Base'
    SQL = (
      'select i.*, substr(i.descricao_erro, 1, 250) descricao'
      '  from DURNA_FIS.inconsistencia_contabilizacao i'
      ' order by i.data, i.especie')
  end
  object DS_Inconsistencia: TDataSource
    DataSet = Q_Inconsistencia
  end
  object Relatorio: TF_Relatorio_Default
    DataSet = Q_Inconsistencia
    ReportTitle = 'Relação Inconsistências Contabilização'
    inherited QRBand2: TQRBand
      inherited QRImage1: TQRImage
        Enabled = False
      end
      inherited QRLabel1: TQRLabel
        Caption = 'Relação Inconsistências Contabilização'
      end
    end
    inherited QRBand4: TQRBand
      inherited QRLabel6: TQRLabel
        Caption = 'Pag.:'
      end
    end
    object Cabecalho: TQRBand
      BandType = rbPageHeader
      Height = 40
      object TQRLabel
        Left = 0
        Top = 2
        Width = 55
        Height = 17
        Caption = 'Empresa:'
        Font.Style = [fsBold]
      end
      object pplbEmpresa: TQRLabel
        Left = 58
        Top = 2
        Width = 660.1102362204725
        Height = 17
      end
      object TQRLabel
        Left = 0
        Top = 20
        Width = 55
        Height = 17
        Caption = 'Período:'
        Font.Style = [fsBold]
      end
      object pplbPeriodo: TQRLabel
        Left = 58
        Top = 20
        Width = 660.1102362204725
        Height = 17
      end
    end
    object Titulos: TQRBand
      BandType = rbColumnHeader
      Height = 20
      object TQRLabel
        Left = 0
        Top = 0
        Width = 50
        Height = 17
        Caption = 'Empresa'
        Font.Style = [fsBold]
      end
      object TQRLabel
        Left = 50
        Top = 0
        Width = 60
        Height = 17
        Caption = 'Espécie'
        Font.Style = [fsBold]
      end
      object TQRLabel
        Left = 110
        Top = 0
        Width = 90
        Height = 17
        Caption = 'Documento'
        Font.Style = [fsBold]
      end
      object TQRLabel
        Left = 200
        Top = 0
        Width = 300
        Height = 17
        Caption = 'Descrição'
        Font.Style = [fsBold]
      end
      object TQRLabel
        Left = 500
        Top = 0
        Width = 70
        Height = 17
        Caption = 'Data'
        Font.Style = [fsBold]
      end
      object TQRLabel
        Left = 570
        Top = 0
        Width = 140
        Height = 17
        Caption = 'Chave'
        Font.Style = [fsBold]
      end
    end
    object Detalhe: TQRBand
      BandType = rbDetail
      Height = 17
      Stretch = True
      object TQRDBText
        Left = 0
        Top = 0
        Width = 50
        Height = 17
        DataSet = Q_Inconsistencia
        DataField = 'CODIGO_EMPRESA'
      end
      object TQRDBText
        Left = 50
        Top = 0
        Width = 60
        Height = 17
        DataSet = Q_Inconsistencia
        DataField = 'ESPECIE'
      end
      object TQRDBText
        Left = 110
        Top = 0
        Width = 90
        Height = 17
        DataSet = Q_Inconsistencia
        DataField = 'DOCUMENTO'
      end
      object DescricaoErro: TQRMemo
        Left = 200
        Top = 0
        Width = 296
        Height = 17
      end
      object TQRDBText
        Left = 500
        Top = 0
        Width = 70
        Height = 17
        DataSet = Q_Inconsistencia
        DataField = 'DATA'
      end
      object TQRDBText
        Left = 570
        Top = 0
        Width = 140
        Height = 17
        DataSet = Q_Inconsistencia
        DataField = 'CHAVE'
      end
    end
  end
  inherited Panel_ToolBar: TPanel
    Width = 800
    inherited Panel_TopToolBar: TPanel
      Width = 800
      inherited ToolBar1: TToolBar
        Width = 800
        object B_Imprime: TSpeedButton
          Width = 60
          Caption = '&Imprime'
        end
      end
    end
    inherited Bevel_Panel: TBevel
      Width = 800
    end
  end
  inherited Panel_Separator_1: TPanel
    Width = 800
  end
  object cxGrid1: TcxGrid
    Top = 48
    Width = 800
    Height = 402
    Align = alClient
    object cxGrid1DBTableView1: TcxGridDBTableView
      DataController.DataSource = DS_Inconsistencia
      OptionsView.Footer = True
      OptionsView.GroupByBox = False
      OptionsData.Editing = False
      OptionsData.Inserting = False
      OptionsData.Deleting = False
      DataController.Summary.FooterSummaryItems = <
        item
          Column = cxGrid1DBTableView1CODIGO_EMPRESA
          Kind = skCount
          Format = 'Total:,0'
        end>
      object cxGrid1DBTableView1CODIGO_EMPRESA: TcxGridDBColumn
        Caption = 'Empresa'
        Width = 60
        DataBinding.FieldName = 'CODIGO_EMPRESA'
      end
      object cxGrid1DBTableView1DATA: TcxGridDBColumn
        Caption = 'Data'
        Width = 80
        DataBinding.FieldName = 'DATA'
      end
      object cxGrid1DBTableView1CHAVE: TcxGridDBColumn
        Caption = 'Chave'
        Width = 100
        DataBinding.FieldName = 'CHAVE'
      end
      object cxGrid1DBTableView1ESPECIE: TcxGridDBColumn
        Caption = 'Espécie'
        Width = 80
        DataBinding.FieldName = 'ESPECIE'
      end
      object cxGrid1DBTableView1DOCUMENTO: TcxGridDBColumn
        Caption = 'Documento'
        Width = 100
        DataBinding.FieldName = 'DOCUMENTO'
      end
      object cxGrid1DBTableView1DESCRICAO: TcxGridDBColumn
        Caption = 'Descrição'
        Width = 360
        DataBinding.FieldName = 'DESCRICAO'
      end
    end
    object cxGrid1Level1: TcxGridLevel
      GridView = cxGrid1DBTableView1
    end
  end
end
